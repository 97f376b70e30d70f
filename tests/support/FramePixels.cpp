#include "support/FramePixels.h"

#include <GL/gl.h>

#include <cstdlib>

namespace {

// The window's height: the main screen's viewport covers the whole window.
int WindowHeight() {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  return viewport[3];
}

}  // namespace

Rgb PixelAt(int x, int y) {
  unsigned char p[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, WindowHeight() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

Rgb GradientAt(int y) {
  const float t = (y + 0.5f) / WindowHeight();
  return {static_cast<int>(75 + t * 15 + 0.5f), static_cast<int>(75 + t * 45 + 0.5f),
          static_cast<int>(120 + t * 43 + 0.5f)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgb p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

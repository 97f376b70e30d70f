/*
 * Reads the main screen's back buffer through glReadPixels, turning GL's bottom-up rows into
 * window rows from the top-left, and gives colour helpers for checking it: the gradient a row
 * should show, a per-channel tolerance test and a printable form. Each read sets pack alignment 1
 * so rows carry no padding.
 */
#include "support/FramePixels.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The window's height: the main screen's viewport covers the whole window.
int WindowHeight() {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Index 3 is the viewport height, which is the window's only while the viewport covers it.
  return viewport[3];
}

}  // namespace

Rgb PixelAt(int x, int y) {
  unsigned char p[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // With a height of 240, window row 0 is GL row 239.
  glReadPixels(x, WindowHeight() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

PixelBounds BoundsOf(bool (*test)(Rgb)) {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int width = viewport[2], height = viewport[3];
  std::vector<unsigned char> frame(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  // Starts inverted (x0 = width, x1 = -1), so the first passing pixel sets all four edges and a
  // frame where none passes stays Empty().
  PixelBounds bounds{width, height, -1, -1};
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = &frame[(static_cast<size_t>(row) * width + x) * 4];
      if (!test({p[0], p[1], p[2]})) continue;
      // GL counts rows from the bottom.
      const int y = height - 1 - row;
      bounds = {std::min(bounds.x0, x), std::min(bounds.y0, y), std::max(bounds.x1, x), std::max(bounds.y1, y)};
    }
  }
  return bounds;
}

Rgb GradientAt(int y) {
  // At y = 239 of 240, t ≈ 0.998 and red is 75 + 14.97 + 0.5, truncated to 90.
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

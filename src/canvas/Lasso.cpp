/*
 * Bounding extremes, an even-odd inside test over the closed outline, and its drawing as a line
 * loop.
 */
#include "canvas/Lasso.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

constexpr float NoExtreme = 1e37f;

}  // namespace

float Lasso::Extreme(float CanvasPoint::*axis, bool largest) const {
  float value = largest ? -NoExtreme : NoExtreme;
  for (const CanvasPoint& p : points)
    value = largest ? std::max(value, p.*axis) : std::min(value, p.*axis);
  return value;
}

bool Lasso::Contains(float x, float y) const {
  bool inside = false;
  for (size_t j = 0; j < points.size(); ++j) {
    const CanvasPoint& a = points[j];
    const CanvasPoint& b = points[j + 1 == points.size() ? 0 : j + 1];
    // The half-open test counts a vertex lying on the line once, and it guarantees b.y != a.y
    // before the division.
    if ((a.y >= y && b.y < y) || (a.y < y && b.y >= y)) {
      // Flips when the edge crosses the horizontal line through y to the left of x.
      if (x > a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
  }
  return inside;
}

void Lasso::Draw() const {
  glEnable(GL_LINE_SMOOTH);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_1D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glLineWidth(2);
  glColor3f(1, 0, 0);
  glBegin(GL_LINE_LOOP);
  for (const CanvasPoint& p : points) glVertex2f(p.x, p.y);
  glEnd();
}

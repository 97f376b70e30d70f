#pragma once
// A free-hand outline drawn with the left button, closed from its last point
// back to the first. Its points are canvas coordinates when it was made on the
// canvas and viewer coordinates when made in the viewer.

#include <vector>

#include "images/Image.h"

class Lasso {
 public:
  void AddPoint(float x, float y) { points.push_back(CanvasPoint{x, y}); }
  // At least two points.
  bool IsUsable() const { return points.size() >= 2; }
  // Extremes of the points; with none, 1e37 for the minima and -1e37 for the maxima.
  float MinX() const { return Extreme(&CanvasPoint::x, false); }
  float MaxX() const { return Extreme(&CanvasPoint::x, true); }
  float MinY() const { return Extreme(&CanvasPoint::y, false); }
  float MaxY() const { return Extreme(&CanvasPoint::y, true); }
  // Even-odd test: regions the outline covers twice count as outside.
  bool Contains(float x, float y) const;
  // A red line loop through the points, in the caller's transform.
  void Draw() const;

  std::vector<CanvasPoint> points;

 private:
  float Extreme(float CanvasPoint::*axis, bool largest) const;
};

// Whether the pointer moved far enough from the last recorded position
// (window pixels) for the lasso to take a new point: more than 128 squared.
inline bool LassoPointDue(int lastX, int lastY, int x, int y) {
  return (lastX - x) * (lastX - x) + (lastY - y) * (lastY - y) > 128;
}

/*
 * Makes every shape a closure that captures its parameters by value and returns a signed distance
 * for each point it is asked about. The combinators call the shapes they wrap for every point.
 * They take the minimum for a union and the maximum for an intersection. A difference takes the
 * maximum with the second shape's negated distance.
 */
#include "images/IconShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Icons {

static constexpr float Pi = 3.14159265f;

static float Length(float x, float y) { return std::sqrt(x * x + y * y); }

Shape Circle(Point centre, float radius) {
  return [=](Point p) { return Length(p.x - centre.x, p.y - centre.y) - radius; };
}

Shape Box(Point centre, Point halfSize, float cornerRadius) {
  return [=](Point p) {
    // q is how far the point lies beyond the box shrunk by the corner radius. Example: centre 0,
    // half size 4, radius 1, point (5,0): qx 2, qy -3, distance 2 + 0 - 1 = 1.
    float qx = std::fabs(p.x - centre.x) - halfSize.x + cornerRadius;
    float qy = std::fabs(p.y - centre.y) - halfSize.y + cornerRadius;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           cornerRadius;
  };
}

static float SegmentDistance(Point p, Point a, Point b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float lengthSquared = dx * dx + dy * dy;
  // t is p projected onto the segment and clamped to its ends; a zero-length segment measures from
  // a.
  float t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return Length(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

Shape Stroke(Point a, Point b, float halfWidth) {
  return [=](Point p) { return SegmentDistance(p, a, b) - halfWidth; };
}

Shape Polyline(const std::vector<Point>& points, float halfWidth) {
  return [=](Point p) {
    // Starting from the first point alone lets a single point draw a round dot.
    float best = SegmentDistance(p, points[0], points[0]);
    for (size_t i = 1; i < points.size(); ++i)
      best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
    return best - halfWidth;
  };
}

Shape ArcStroke(Point centre, float radius, float fromDegrees, float toDegrees, float halfWidth) {
  float from = fromDegrees * Pi / 180, span = (toDegrees - fromDegrees) * Pi / 180;
  Point start = {centre.x + radius * std::cos(from), centre.y + radius * std::sin(from)};
  Point end = {centre.x + radius * std::cos(from + span), centre.y + radius * std::sin(from + span)};
  return [=](Point p) {
    float dx = p.x - centre.x, dy = p.y - centre.y;
    // offset is the point's angle past the start, wrapped into 0 to 2π; outside the span the
    // nearer end point gives the round ends.
    float offset = std::fmod(std::atan2(dy, dx) - from, 2 * Pi);
    if (offset < 0) offset += 2 * Pi;
    float distance = offset <= span
                         ? std::fabs(Length(dx, dy) - radius)
                         : std::min(Length(p.x - start.x, p.y - start.y),
                                    Length(p.x - end.x, p.y - end.y));
    return distance - halfWidth;
  };
}

Shape Polygon(const std::vector<Point>& points) {
  return [=](Point p) {
    // Distance to the nearest edge, negative where a ray to the right crosses
    // the outline an odd number of times.
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point& a = points[i];
      const Point& b = points[j];
      best = std::min(best, SegmentDistance(p, a, b));
      // The y test excludes horizontal edges, so the division never sees zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
    return inside ? -best : best;
  };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Point p) { return std::min(a(p), b(p)); };
}

Shape Intersection(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Point p) { return std::max(a(p), b(p)); };
}

Shape Difference(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Point p) { return std::max(a(p), -b(p)); };
}

Shape Grown(Shape shape, float by) {
  return [shape = std::move(shape), by](Point p) { return shape(p) - by; };
}

Shape Placed(Shape shape, Point centre, float scale, float degrees) {
  float c = std::cos(degrees * Pi / 180), s = std::sin(degrees * Pi / 180);
  return [=, shape = std::move(shape)](Point p) {
    float x = (p.x - centre.x) / scale, y = (p.y - centre.y) / scale;
    // Rotating backwards brings the point into shape units; multiplying by scale turns the
    // distance back into pixels.
    return shape({c * x + s * y, -s * x + c * y}) * scale;
  };
}

}  // namespace Icons

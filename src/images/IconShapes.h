#pragma once
// Shapes for drawing the built-in images, as signed distance functions: the
// distance in pixels from a point to the shape's outline, negative inside.
// Distances make anti-aliasing, outlines and combinations one-liners.

#include <functional>
#include <vector>

// The names are common words; the namespace keeps them to the artwork.
namespace Icons {

struct Point {
  float x, y;
};

using Shape = std::function<float(Point)>;

Shape Circle(Point centre, float radius);
// An axis-aligned box with rounded corners.
Shape Box(Point centre, Point halfSize, float cornerRadius);
// A line from a to b with round ends.
Shape Stroke(Point a, Point b, float halfWidth);
// Consecutive points joined by strokes.
Shape Polyline(const std::vector<Point>& points, float halfWidth);
// The part of a circle's outline from one angle to a larger one, in degrees
// clockwise from the positive x axis (y grows downward), with round ends.
Shape ArcStroke(Point centre, float radius, float fromDegrees, float toDegrees, float halfWidth);
// A closed polygon; the points may go either way round.
Shape Polygon(const std::vector<Point>& points);

Shape Union(Shape a, Shape b);
Shape Intersection(Shape a, Shape b);
Shape Difference(Shape a, Shape b);
// The shape grown outward by a distance (shrunk for a negative one).
Shape Grown(Shape shape, float by);
// A shape drawn around the origin in units, scaled by scale, turned by degrees
// (clockwise on screen) and moved to centre.
Shape Placed(Shape shape, Point centre, float scale, float degrees);

}  // namespace Icons

#pragma once
// Read-backs of the frame the main screen is drawing (its back buffer), in
// window pixels from the top-left corner, and the colours of its background.

#include <string>

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(int x, int y);
// The background gradient of an empty screen at a row.
Rgb GradientAt(int y);
bool Near(Rgb a, Rgb b, int tolerance = 4);

// The smallest rectangle (inclusive, window pixels) holding every pixel of
// the frame that passes the test; x0 > x1 when none does.
struct PixelBounds {
  int x0, y0, x1, y1;
  bool Empty() const { return x0 > x1; }
};
PixelBounds BoundsOf(bool (*test)(Rgb));
std::string Describe(Rgb p);

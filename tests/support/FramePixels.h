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
std::string Describe(Rgb p);

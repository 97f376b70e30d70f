#pragma once
// One of the small pictures the program carries: menu icons, the folder
// picture, the markers drawn on thumbnails and the canvas's edge arrow.

#include <cstdint>
#include <vector>

struct BuiltinImage {
  int16_t width;
  int16_t height;
  // width x height x 4 bytes: R, G, B, A per pixel, rows from the top down,
  // without gaps between rows.
  std::vector<uint8_t> pixels;
};

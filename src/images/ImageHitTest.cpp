#include <cmath>

#include "images/Image.h"

// The picture's box on the canvas is 100 units on its longer side, a selected
// one a third larger; the loaded size gives the shape.
bool Image::HitTest(float x, float y) const {
  const float half = selected ? 66.0f : 50.0f;
  const float width = static_cast<float>(loadedWidth), height = static_cast<float>(loadedHeight);
  const float dx = std::fabs(x - drawPosition.x), dy = std::fabs(y - drawPosition.y);
  if (height < width) return dx <= half && dy <= height / width * half;
  const float ratio = width == height || width == 0 ? 1.0f : width / height;
  return dx <= ratio * half && dy <= half;
}

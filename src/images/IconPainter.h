#pragma once
// Paints shapes into a small RGBA picture with anti-aliased edges, the way the
// built-in images are made. Starts fully transparent.

#include <vector>

#include "images/BuiltinImage.h"
#include "images/IconShapes.h"

// The names are common words; the namespace keeps them to the artwork.
namespace Icons {

struct Colour {
  float r, g, b, a = 1.0f;
};

class IconPainter {
 public:
  IconPainter(int width, int height);

  void Fill(const Shape& shape, Colour colour);
  // The shape with an outline of the given width around it, so that light
  // pictures read on light backgrounds and dark ones on dark backgrounds.
  void Outlined(const Shape& shape, Colour fill, Colour outline, float outlineWidth);
  // Makes the shape's area transparent again (holes, cut-outs).
  void Erase(const Shape& shape);

  BuiltinImage Finish() const;

 private:
  template <typename Blend>
  void Paint(const Shape& shape, Blend blend);

  int width_, height_;
  std::vector<float> premultiplied_;  // RGBA per pixel, colour times alpha
};

}  // namespace Icons

/*
 * Builds a picture as premultiplied float RGBA, compositing each painted shape source-over, and
 * converts it to straight 8-bit RGBA only in Finish. Paint samples each pixel centre's signed
 * distance and turns it into a coverage. Fill and Erase differ only in the blend they hand to
 * Paint. Outlined fills a grown copy in the outline colour first, so the fill covers all of it
 * except the rim.
 */
#include "images/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace Icons {

IconPainter::IconPainter(int width, int height)
    : width_(width), height_(height), premultiplied_(width * height * 4, 0.0f) {}

template <typename Blend>
void IconPainter::Paint(const Shape& shape, Blend blend) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // A pixel is a unit square: half a pixel of distance fades it in or out.
      float coverage = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
      if (coverage > 0) blend(&premultiplied_[(y * width_ + x) * 4], coverage);
    }
  }
}

void IconPainter::Fill(const Shape& shape, Colour colour) {
  Paint(shape, [&](float* pixel, float coverage) {
    float alpha = colour.a * coverage;
    const float source[4] = {colour.r * alpha, colour.g * alpha, colour.b * alpha, alpha};
    for (int i = 0; i < 4; ++i) pixel[i] = source[i] + pixel[i] * (1 - alpha);
  });
}

void IconPainter::Outlined(const Shape& shape, Colour fill, Colour outline, float outlineWidth) {
  Fill(Grown(shape, outlineWidth), outline);
  Fill(shape, fill);
}

void IconPainter::Erase(const Shape& shape) {
  Paint(shape, [](float* pixel, float coverage) {
    for (int i = 0; i < 4; ++i) pixel[i] *= 1 - coverage;
  });
}

BuiltinImage IconPainter::Finish() const {
  BuiltinImage image{static_cast<int16_t>(width_), static_cast<int16_t>(height_), {}};
  image.pixels.resize(premultiplied_.size());
  for (size_t i = 0; i < premultiplied_.size(); i += 4) {
    float alpha = premultiplied_[i + 3];
    for (int c = 0; c < 3; ++c) {
      // A fully transparent pixel is stored black instead of dividing by a zero alpha.
      float value = alpha > 0 ? premultiplied_[i + c] / alpha : 0;
      image.pixels[i + c] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    }
    image.pixels[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
  }
  return image;
}

}  // namespace Icons

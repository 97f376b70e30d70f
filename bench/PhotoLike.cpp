/*
 * Paints a pseudo-random, photograph-like RGB scene from a seed and compresses it to a JPEG file.
 * Random drives every choice in a fixed order, and ValueNoise layers give smooth variation at
 * several grid sizes. Paint builds a float image and quantises it with grain, and WriteRgbJpeg
 * feeds its rows to libjpeg; the same seed and size always give the same picture.
 */
#include "PhotoLike.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

// After <cstdio>: the header uses FILE and size_t without including them.
#include <jpeglib.h>

namespace {

// An xorshift generator; its state must not be zero, because zero maps to zero forever.
struct Random {
  uint64_t state;
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(state >> 16);
  }
  // Takes the low 24 bits over 2^24, a value in [0, 1) that a float holds exactly.
  float Unit() { return static_cast<float>(Next() & 0xFFFFFF) / 0x1000000; }
  float Between(float low, float high) { return low + (high - low) * Unit(); }
};

// Smooth noise: random values on a coarse grid, eased between them.
class ValueNoise {
 public:
  ValueNoise(Random& random, int cellsX, int cellsY, int width, int height)
      : columns_(cellsX + 2), scaleX_(static_cast<float>(cellsX) / width), scaleY_(static_cast<float>(cellsY) / height) {
    // Two extra columns and rows let At read the cell to the right and the cell below even at the
    // last cell; each value lies in [-1, 1).
    values_.resize(static_cast<size_t>(columns_) * (cellsY + 2));
    for (float& value : values_) value = random.Unit() * 2 - 1;
  }
  float At(int x, int y) const {
    // Maps the pixel onto the grid: with 6 cells over 600 pixels, x=150 gives fx=1.5, cell 1 and
    // Ease(0.5)=0.5, halfway between columns 1 and 2.
    const float fx = x * scaleX_, fy = y * scaleY_;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Ease(fx - ix), ty = Ease(fy - iy);
    const float* row = &values_[static_cast<size_t>(iy) * columns_ + ix];
    const float top = row[0] + (row[1] - row[0]) * tx;
    const float bottom = row[columns_] + (row[columns_ + 1] - row[columns_]) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  // Smoothstep gives 0 at 0 and 1 at 1 with zero slope at both ends, so cell edges leave no
  // crease.
  static float Ease(float t) { return t * t * (3 - 2 * t); }
  int columns_;
  float scaleX_, scaleY_;
  std::vector<float> values_;
};

// A scene of its own for each seed: a sky-to-ground gradient between two
// colours, soft light and shade, a few hard-edged things with their own
// shading, texture at two scales and a fine grain, as a photograph has.
std::vector<unsigned char> Paint(uint64_t seed, int width, int height) {
  // Seed 0 still gives the state 1, so the state never starts at zero.
  Random random{seed * 0x9E3779B97F4A7C15ull + 1};
  float top[3], bottom[3];
  for (int c = 0; c < 3; ++c) {
    top[c] = random.Between(40, 230);
    bottom[c] = random.Between(20, 200);
  }
  const ValueNoise light(random, 6, 4, width, height);
  const ValueNoise hue(random, 3, 3, width, height);
  const ValueNoise coarse(random, width / 60, height / 60, width, height);
  const ValueNoise fine(random, width / 2, height / 2, width, height);
  std::vector<float> pixels(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const float t = static_cast<float>(y) / height;
    float* p = &pixels[static_cast<size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x, p += 3) {
      // shade lies between 0.65 and 1.35; tint adds to red and blue and takes the same amount from
      // green.
      const float shade = 1 + 0.35f * light.At(x, y), tint = 25 * hue.At(x, y);
      const float texture = 18 * coarse.At(x, y) + 40 * fine.At(x, y);
      for (int c = 0; c < 3; ++c)
        p[c] = (top[c] + (bottom[c] - top[c]) * t) * shade + (c == 1 ? -tint : tint) + texture;
    }
  }
  // Things: ellipses, each lit from one side.
  const int things = 6 + static_cast<int>(random.Next() % 10);
  for (int k = 0; k < things; ++k) {
    const float cx = random.Between(0, width), cy = random.Between(0, height);
    const float rx = random.Between(0.03f, 0.25f) * width, ry = random.Between(0.03f, 0.25f) * height;
    float colour[3];
    for (float& value : colour) value = random.Between(10, 245);
    const int y0 = std::max(0, static_cast<int>(cy - ry)), y1 = std::min(height - 1, static_cast<int>(cy + ry));
    for (int y = y0; y <= y1; ++y) {
      const float dy = (y - cy) / ry;
      // Half the ellipse's width at this row: rx on its middle row, shrinking to 0 at its top and
      // bottom.
      const float half = rx * std::sqrt(std::max(0.0f, 1 - dy * dy));
      const int x0 = std::max(0, static_cast<int>(cx - half)), x1 = std::min(width - 1, static_cast<int>(cx + half));
      float* p = &pixels[(static_cast<size_t>(y) * width + x0) * 3];
      for (int x = x0; x <= x1; ++x, p += 3) {
        // On the middle row, brightness runs from 0.5 at the left edge to 1.0 at the right, and it
        // rises a little toward the top, where dy is negative.
        const float lit = 0.75f + 0.25f * (x - cx) / rx - 0.15f * dy;
        // Keeps 0.3 of the background's offset from 128, so its texture shows through the thing.
        for (int c = 0; c < 3; ++c) p[c] = colour[c] * lit + 0.3f * (p[c] - 128);
      }
    }
  }
  std::vector<unsigned char> rgb(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Adds grain between -12 and 12 to each channel before the value is clamped to the byte range.
    const float grain = static_cast<float>(static_cast<int>(random.Next() % 25) - 12);
    rgb[i] = static_cast<unsigned char>(std::clamp(pixels[i] + grain, 0.0f, 255.0f));
  }
  return rgb;
}

void WriteRgbJpeg(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height,
                  bool progressive) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE keeps the quantisation tables within baseline limits.
  jpeg_set_quality(&info, 90, TRUE);
  // This call must follow jpeg_set_defaults, which resets the scan script to a single sequential
  // pass.
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row[1] = {const_cast<unsigned char*>(&rgb[static_cast<size_t>(info.next_scanline) * width * 3])};
    jpeg_write_scanlines(&info, row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WritePhotoLikeJpeg(const std::string& path, uint64_t seed, int width, int height, bool progressive) {
  WriteRgbJpeg(path, Paint(seed, width, height), width, height, progressive);
}

/*
 * Checks the built-in icons as drawn pixel arrays: their sizes, the null after the last one,
 * transparent corners with enough visible pixels, no two alike, fill colours that match each
 * icon's name, and the shapes of the arrows. Pixels are read as RGBA bytes through At, and colours
 * are judged on VisibleColour's averages of near-opaque pixels.
 */
#include "images/BuiltinImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Four bytes per pixel, copied straight out of the pixel array in r, g, b, a order.
struct Pixel {
  uint8_t r, g, b, a;
};

// Row-major offset: pixel (x, y) starts at byte (y * width + x) * 4, so on a 64-wide image (2, 1)
// starts at byte 264.
Pixel At(const BuiltinImage& image, int x, int y) {
  Pixel p;
  std::memcpy(&p, &image.pixels[(y * image.width + x) * 4], 4);
  return p;
}

// The summed colour of the opaque pixels: the fills, without the outlines.
struct ColourSum {
  double r = 0, g = 0, b = 0;
  int count = 0;
};

// Sums only pixels whose alpha is at least 250; callers divide by count, which is why the colour
// test asserts a nonzero count first.
ColourSum VisibleColour(const BuiltinImage& image) {
  ColourSum sum;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      Pixel p = At(image, x, y);
      if (p.a < 250) continue;  // outlines are drawn a little translucent
      sum.r += p.r;
      sum.g += p.g;
      sum.b += p.b;
      ++sum.count;
    }
  return sum;
}

}  // namespace

TEST(BuiltinImagesTest, ThirtyImagesOfTheirSizesThenTheEnd) {
  const BuiltinImage* const* images = BuiltinImages();
  for (int i = 0; i < BuiltinImageCount; ++i) {
    ASSERT_NE(images[i], nullptr) << i;
    // Every icon is 64 by 64 except the edge arrow, which is 32 wide and 128 tall; pixels then
    // hold width * height * 4 bytes, 16384 for a square icon.
    int width = i == IconEdgeArrow ? 32 : 64, height = i == IconEdgeArrow ? 128 : 64;
    EXPECT_EQ(images[i]->width, width) << i;
    EXPECT_EQ(images[i]->height, height) << i;
    EXPECT_EQ(images[i]->pixels.size(), size_t(width * height * 4)) << i;
  }
  // The entry after the last icon is null.
  EXPECT_EQ(images[BuiltinImageCount], nullptr);
  EXPECT_EQ(BuiltinImages(), images);  // drawn once
}

TEST(BuiltinImagesTest, EachShowsSomethingOnATransparentBackground) {
  const BuiltinImage* const* images = BuiltinImages();
  for (int i = 0; i < BuiltinImageCount; ++i) {
    const BuiltinImage& image = *images[i];
    int last = image.width - 1, bottom = image.height - 1;
    // Only three corners are checked; the bottom-right one is not.
    for (Pixel corner : {At(image, 0, 0), At(image, last, 0), At(image, 0, bottom)})
      EXPECT_EQ(corner.a, 0) << i;
    int visible = 0;
    // Alpha is every fourth byte starting at index 3; more than a tenth of the pixels must have
    // some, over 409 for a 64 by 64 icon.
    for (size_t k = 3; k < image.pixels.size(); k += 4) visible += image.pixels[k] > 0;
    EXPECT_GT(visible, image.width * image.height / 10) << i;
    // Compares against every earlier icon, so no two icons have identical pixels.
    for (int j = 0; j < i; ++j) EXPECT_NE(images[j]->pixels, image.pixels) << i << " " << j;
  }
}

TEST(BuiltinImagesTest, ColoursAreWhatTheNamesSay) {
  enum Hue { Reddish, Orangeish, Yellowish, Greenish, Whiteish, Blackish, Greyish };
  const struct {
    int index;
    Hue hue;
  } cases[] = {
      {IconPrevious, Greenish},  {IconNext, Greenish},        {IconNewView, Whiteish},
      {IconFolder, Greyish},     {IconFavorite, Orangeish},   {IconRemoveFavorite, Blackish},
      {IconYellowTag, Yellowish}, {IconRedTag, Reddish},       {IconGreenTag, Greenish},
  };
  for (const auto& c : cases) {
    ColourSum s = VisibleColour(*BuiltinImages()[c.index]);
    ASSERT_GT(s.count, 0) << c.index;
    // Average channel values, 0 to 255 each, of the opaque pixels, tested against the per-hue
    // thresholds below.
    double r = s.r / s.count, g = s.g / s.count, b = s.b / s.count;
    switch (c.hue) {
      case Reddish: EXPECT_TRUE(r > 2 * g && r > 2 * b) << c.index; break;
      case Orangeish: EXPECT_TRUE(r > 200 && g > 80 && g < 170 && b < 80) << c.index; break;
      case Yellowish: EXPECT_TRUE(r > 180 && g > 160 && b < 100) << c.index; break;
      case Greenish: EXPECT_TRUE(g > 1.5 * r && g > 1.5 * b) << c.index; break;
      case Whiteish: EXPECT_TRUE(r > 200 && g > 200 && b > 200) << c.index; break;
      case Blackish: EXPECT_TRUE(r < 60 && g < 60 && b < 60) << c.index; break;
      case Greyish:
        // Channels within 20 of each other and red above 100 count as grey, which rules out black
        // and dark grey.
        EXPECT_TRUE(std::max({r, g, b}) - std::min({r, g, b}) < 20 && r > 100) << c.index;
        break;
    }
  }
}

TEST(BuiltinImagesTest, ArrowsPointTheirWay) {
  // The next arrow is the previous one mirrored, and the previous one's tip is
  // at the left.
  const BuiltinImage& previous = *BuiltinImages()[IconPrevious];
  const BuiltinImage& next = *BuiltinImages()[IconNext];
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(At(previous, x, y).a, At(next, 63 - x, y).a);
  EXPECT_GT(At(previous, 10, 32).a, 200);
  EXPECT_EQ(At(previous, 10, 16).a, 0);  // beside the tip: the head narrows
  EXPECT_GT(At(previous, 54, 32).a, 200);

  // The edge arrow is a translucent white triangle, widest at the left.
  const BuiltinImage& edge = *BuiltinImages()[IconEdgeArrow];
  // Point (4, 64) lies near the left edge at mid-height, inside the triangle; at x = 28, (28, 20)
  // is outside while (28, 64) is inside, so the shape narrows toward the right.
  Pixel inside = At(edge, 4, 64);
  EXPECT_TRUE(inside.r == 255 && inside.g == 255 && inside.b == 255);
  EXPECT_GT(inside.a, 100);
  EXPECT_LT(inside.a, 200);
  EXPECT_EQ(At(edge, 28, 20).a, 0);
  EXPECT_GT(At(edge, 28, 64).a, 0);
}

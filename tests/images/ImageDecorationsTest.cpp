/*
 * Checks that BuildDecorations on a detached picture appends sixteen pieces around its loaded
 * area, their thickness taken from ShadowSize and BorderSize in g_runtime. The fixture copies the
 * global runtime values when it is built and restores them when it goes, so sizes set by one test
 * do not leak into the next. One test derives every expected rectangle from the loaded width and
 * height; the other checks that tiles already present keep their place.
 */
#include <gtest/gtest.h>

#include "images/Image.h"
#include "images/TextureTile.h"
#include "runtime/RuntimeValues.h"

namespace {

struct Rectangle {
  float x, y, width, height;
};

class ImageDecorationsTest : public ::testing::Test {
 protected:
  ImageDecorationsTest() : saved_(g_runtime) {}
  ~ImageDecorationsTest() override { g_runtime = saved_; }

 private:
  RuntimeValues saved_;
};

}  // namespace

// Shadow width v and border width R are fractions of the longer loaded side;
// the pieces come in kind order 1 to 16 at the picture's level.
TEST_F(ImageDecorationsTest, SixteenPiecesAroundTheLoadedPicture) {
  g_runtime.ShadowSize = 0.333;
  g_runtime.BorderSize = 0.0333;
  const struct {
    int width, height;
    float shadow, border;
  } cases[] = {
      {500, 375, 166.5f, 16.65f},  // landscape: from the width
      {300, 400, 133.2f, 13.32f},  // portrait: from the height
      {0, 0, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    Image picture(Image::Detached{}, u"/a.jpg", 0, false, false, false, u"");
    picture.loadedWidth = c.width;
    picture.loadedHeight = c.height;
    picture.level = 2;
    picture.BuildDecorations();
    EXPECT_TRUE(picture.decorationsBuilt);
    // Even with nothing loaded (0 x 0) all sixteen pieces appear, each of zero size.
    ASSERT_EQ(picture.tiles.size(), 16u);
    const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
    for (int i = 0; i < 16; ++i) {
      // Indices 0 to 7 use the shadow width, 8 to 15 the border width; both groups share the same
      // eight rectangles.
      const float v = i < 8 ? c.shadow : c.border;
      // Left and right strips, top and bottom strips, then the four corner squares; e.g. 500 x 375
      // with shadow 166.5 gives a left strip at (-166.5, 0), 166.5 wide and 375 high.
      const Rectangle expected[8] = {
          {-v, 0, v, H}, {W, 0, v, H}, {0, -v, W, v}, {0, H, W, v},
          {-v, -v, v, v}, {W, -v, v, v}, {-v, H, v, v}, {W, H, v, v},
      };
      const TextureTile& tile = *picture.tiles[i];
      const Rectangle& r = expected[i % 8];
      EXPECT_EQ(tile.kind, i + 1) << c.width << "x" << c.height;
      EXPECT_EQ(tile.level, 2);
      EXPECT_EQ(tile.texture, 0u);
      EXPECT_FLOAT_EQ(tile.x, r.x) << c.width << "x" << c.height << " kind " << i + 1;
      EXPECT_FLOAT_EQ(tile.y, r.y) << c.width << "x" << c.height << " kind " << i + 1;
      EXPECT_FLOAT_EQ(tile.width, r.width) << c.width << "x" << c.height << " kind " << i + 1;
      EXPECT_FLOAT_EQ(tile.height, r.height) << c.width << "x" << c.height << " kind " << i + 1;
    }
  }
}

TEST_F(ImageDecorationsTest, PiecesFollowTheImageTilesAlreadyThere) {
  Image picture(Image::Detached{}, u"/a.jpg", 0, false, false, false, u"");
  picture.loadedWidth = 64;
  picture.loadedHeight = 64;
  picture.tiles.push_back(std::make_unique<TextureTile>(2, 0.0f, 0.0f, 64.0f, 64.0f, TileFolder));
  picture.BuildDecorations();
  // One existing tile plus sixteen pieces: the existing one stays at index 0.
  ASSERT_EQ(picture.tiles.size(), 17u);
  EXPECT_EQ(picture.tiles[0]->kind, TileFolder);
  EXPECT_EQ(picture.tiles[1]->kind, TileShadowLeft);
  EXPECT_EQ(picture.tiles[16]->kind, TileBorderBottomRight);
}

/*
 * Tests TextureTile against a grey window. An image tile built from pixels owns a texture whose
 * format, minification filter and mipmaps follow the thumbnail and mipmap flags and HighQuality.
 * Shadow, border and folder tiles own no texture. Draw turns blending off for image tiles and on
 * for every other kind. Read-back pixels check the true colours, a shadow darker and a border
 * lighter than the background, the glow of a highlighted picture and the gold of folders. The
 * fixture creates the shared and icon textures before each test and deletes the shared ones
 * afterwards.
 */
#include "images/TextureTile.h"

#include <vector>

#include "DeletedTextures.h"
#include "images/TextureList.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "support/GlTest.h"

namespace {

class TextureTileTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    // GlTest::SetUp can skip or fail without a usable context, and the GL calls below must not run
    // then.
    if (IsSkipped() || HasFatalFailure()) return;
    // Fixed values for the pixel checks; the format test sets HighQuality itself per case.
    g_runtime.HighQuality = 0;
    g_runtime.BorderAlpha = 160;
    CreateSharedTextures();
    CreateIconTextures(icons_);
    // A known grey of 128 is what Lighter, Darker and the folder test compare against.
    glClearColor(Background / 255.0f, Background / 255.0f, Background / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    // ShadowTexture is non-zero only if SetUp got as far as creating the shared textures.
    if (ShadowTexture) DeleteSharedTextures();
  }

  static constexpr int Background = 128;
  TextureList icons_;
};

// Tightly packed RGB, three bytes a texel; 128×64 gives 24576 bytes.
std::vector<uint8_t> SolidPixels(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b});
  return pixels;
}

// The sixteen shadow and border pieces around a width x height picture, in
// kind order.
std::vector<TextureTile> Decorations(float width, float height, float shadow, float border) {
  // Slot 0 is the left strip at x = -v, the height of the picture. Slots 1 to 3 are the right, top
  // and bottom strips. Slots 4 to 7 are the v×v corners: top-left at (-v, -v), top-right,
  // bottom-left and bottom-right.
  std::vector<TextureTile> tiles;
  for (int kind = TileShadowLeft; kind <= TileBorderBottomRight; ++kind) {
    float v = kind < TileBorderLeft ? shadow : border;
    float x[8] = {-v, width, 0, 0, -v, width, -v, width};
    float y[8] = {0, 0, -v, height, -v, -v, height, height};
    float w[8] = {v, v, width, width, v, v, v, v};
    float h[8] = {height, height, v, v, v, v, v, v};
    // The modulo gives a shadow kind and the border kind eight places after it the same slot, so
    // only v differs between them.
    int k = (kind - 1) % 8;
    tiles.emplace_back(0, x[k], y[k], w[k], h[k], static_cast<TileKind>(kind));
  }
  return tiles;
}

// A margin of 20 on every channel: with a background of 128, Lighter needs each channel above 148
// and Darker below 108.
bool Lighter(Rgba8 p, int than) { return p.r > than + 20 && p.g > than + 20 && p.b > than + 20; }
bool Darker(Rgba8 p, int than) { return p.r < than - 20 && p.g < than - 20 && p.b < than - 20; }

}  // namespace

TEST_F(TextureTileTest, TextureFormatAndMipmapsFollowThumbnailMipmapAndHighQuality) {
  const struct {
    bool thumbnail, mipmap;
    int highQuality;
    GLint format, minFilter;
    bool mipmapped;
  } cases[] = {
      {false, false, 0, GL_RGB, GL_LINEAR, false},
      {true, false, 0, GL_R3_G3_B2, GL_LINEAR, false},
      {false, true, 0, GL_RGB, GL_LINEAR, false},
      {false, false, 1, GL_RGB, GL_LINEAR, false},
      {false, true, 1, GL_RGB, GL_LINEAR_MIPMAP_LINEAR, true},
      {true, true, 1, GL_R3_G3_B2, GL_LINEAR_MIPMAP_LINEAR, true},
  };
  std::vector<uint8_t> pixels = SolidPixels(128, 64, 10, 200, 30);
  for (const auto& c : cases) {
    g_runtime.HighQuality = c.highQuality;
    TextureTile tile(3, 0, 0, 100, 50, 128, 64, pixels.data(), c.thumbnail, c.mipmap);
    EXPECT_EQ(tile.kind, TileImage);
    EXPECT_EQ(tile.level, 3);
    EXPECT_EQ(tile.textureWidth, 128);
    EXPECT_EQ(tile.textureHeight, 64);
    // The queries below read whatever texture is bound to GL_TEXTURE_2D, which must be the tile's
    // at this point.
    TextureSize size = TextureLevelSize(tile.texture, 0);
    EXPECT_EQ(size.width, 128);
    EXPECT_EQ(size.height, 64);
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &value);
    EXPECT_EQ(value, c.format) << c.thumbnail << c.mipmap << c.highQuality;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(value, c.minFilter) << c.thumbnail << c.mipmap << c.highQuality;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(value, GL_CLAMP_TO_EDGE);
    // Level 1, which would be 64×32 here, has a non-zero width only when mipmaps were built: when
    // both mipmap and HighQuality are set.
    EXPECT_EQ(TextureLevelSize(tile.texture, 1).width > 0, c.mipmapped)
        << c.thumbnail << c.mipmap << c.highQuality;
  }
}

TEST_F(TextureTileTest, AnImageTileOwnsItsTextureAndOtherKindsOwnNone) {
  std::vector<uint8_t> pixels = SolidPixels(4, 4, 1, 2, 3);
  GLuint name;
  DeletedTextures().clear();
  {
    TextureTile made(0, 0, 0, 4, 4, 4, 4, pixels.data(), false, false);
    name = made.texture;
    ASSERT_TRUE(glIsTexture(name));
    std::vector<TextureTile> tiles;
    tiles.push_back(std::move(made));
    // The moved-from tile is left with texture 0, so only the copy in the vector deletes the name.
    EXPECT_EQ(made.texture, 0u);
    tiles.emplace_back(0, 0, 0, 4, 4, TileShadowLeft);
    tiles.emplace_back(0, 0, 0, 4, 4, TileFolder);
    EXPECT_EQ(tiles[1].texture, 0u);
    EXPECT_TRUE(DeletedTextures().empty());
  }
  // Exactly one deletion, of the image tile's name: the move did not delete twice, and the shadow
  // and folder tiles deleted nothing.
  EXPECT_EQ(DeletedTextures(), std::vector<GLuint>{name});
  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureTileTest, ImageTilesLeaveBlendingOffAndEveryOtherKindOn) {
  std::vector<uint8_t> pixels = SolidPixels(4, 4, 1, 2, 3);
  std::vector<TextureTile> tiles;
  tiles.emplace_back(0, 0, 0, 4, 4, 4, 4, pixels.data(), false, false);
  for (int kind = TileShadowLeft; kind <= TileFolder; ++kind)
    tiles.emplace_back(0, 0, 0, 4, 4, static_cast<TileKind>(kind));
  for (const TextureTile& tile : tiles) {
    for (bool highlighted : {false, true}) {
      // Blending is switched on and the image tile then drawn, so that each check sees only the
      // state set by the tile under test; tiles[0] is itself checked in the loop.
      glEnable(GL_BLEND);
      tiles[0].Draw(false, false);
      ASSERT_FALSE(glIsEnabled(GL_BLEND));
      tile.Draw(highlighted, false);
      EXPECT_EQ(glIsEnabled(GL_BLEND), tile.kind != TileImage) << tile.kind;
      EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    }
  }
}

TEST_F(TextureTileTest, AWidthOneStripShowsItsTrueColours) {
  // Rows of one RGB texel are three bytes long: only unpadded rows keep them apart.
  const uint8_t pixels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  // A 1×4 texture on a 1×4 quad; the scale makes each texel a 16×16 square of window pixels.
  TextureTile strip(0, 0, 0, 1, 4, 1, 4, pixels, false, false);
  glPushMatrix();
  glScalef(16, 16, 1);
  strip.Draw(false, false);
  glPopMatrix();
  for (int row = 0; row < 4; ++row) {
    // The picture starts at the window centre, so row r covers Height/2 + 16r to +16. The added 8
    // samples the middle of that cell, away from any blending across the cell's edges.
    Rgba8 p = Pixel(Width / 2 + 8, Height / 2 + 16 * row + 8);
    EXPECT_NEAR(p.r, pixels[row * 3], 10) << row;
    EXPECT_NEAR(p.g, pixels[row * 3 + 1], 10) << row;
    EXPECT_NEAR(p.b, pixels[row * 3 + 2], 10) << row;
  }
}

TEST_F(TextureTileTest, ShadowDarkensAndBorderLightensAroundThePicture) {
  constexpr int W = 80, H = 60;
  constexpr float Shadow = 24, Border = 4;
  std::vector<uint8_t> pixels = SolidPixels(128, 64, 200, 60, 40);
  // The picture's top-left corner in window pixels.
  constexpr int Left = Width / 2 - W / 2, Top = Height / 2 - H / 2;
  enum Expect { PictureColour, Lighter_, Darker_, Golden };
  const struct {
    bool highlighted, folder;
    int x, y;
    Expect expect;
  } cases[] = {
      {false, false, Left + 40, Top + 30, PictureColour},
      {false, false, Left - 2, Top + 30, Lighter_},      // border, left edge
      {false, false, Left + 40, Top + H + 1, Lighter_},  // border, bottom edge
      {false, false, Left - 8, Top + 30, Darker_},       // shadow beyond the border
      {false, false, Left + W + 8, Top + 30, Darker_},
      {false, false, Left + 40, Top - 8, Darker_},
      {false, false, Left - 5, Top - 5, Darker_},  // top-left shadow corner, beyond the border
      {false, false, Left + W + 4, Top + H + 4, Darker_},
      {true, false, Left - 8, Top + 30, Lighter_},  // a highlighted picture glows
      {true, false, Left - 5, Top - 5, Lighter_},
      {false, true, Left - 2, Top + 30, Golden},  // folder items get a golden border
      {true, true, Left - 8, Top + 30, Golden},
  };
  for (const auto& c : cases) {
    glClear(GL_COLOR_BUFFER_BIT);
    glPushMatrix();
    glTranslatef(-W / 2, -H / 2, 0);
    // The 80×60 quad shows part of a 128×64 texture; the texture is solid, so any part of it gives
    // 200, 60, 40.
    TextureTile picture(0, 0, 0, W, H, 128, 64, pixels.data(), false, false);
    picture.Draw(c.highlighted, c.folder);
    for (const TextureTile& tile : Decorations(W, H, Shadow, Border)) tile.Draw(c.highlighted, c.folder);
    glPopMatrix();
    Rgba8 p = Pixel(c.x, c.y);
    std::string where = std::to_string(c.x) + "," + std::to_string(c.y) + " highlighted " +
                        std::to_string(c.highlighted) + " folder " + std::to_string(c.folder) +
                        ": " + std::to_string(p.r) + " " + std::to_string(p.g) + " " +
                        std::to_string(p.b);
    switch (c.expect) {
      case PictureColour:
        EXPECT_NEAR(p.r, 200, 2) << where;
        EXPECT_NEAR(p.g, 60, 2) << where;
        EXPECT_NEAR(p.b, 40, 2) << where;
        break;
      case Lighter_: EXPECT_TRUE(Lighter(p, Background)) << where; break;
      case Darker_: EXPECT_TRUE(Darker(p, Background)) << where; break;
      case Golden:
        // Gold: red above the background, green well above blue but below red, and blue below the
        // background.
        EXPECT_TRUE(p.r > Background + 20 && p.g > p.b + 40 && p.r > p.g && p.b < Background) << where;
        break;
    }
  }
}

TEST_F(TextureTileTest, FolderTileShowsTheFolderPictureInGold) {
  TextureTile folder(0, 0, 0, 64, 64, TileFolder);
  glPushMatrix();
  glTranslatef(-32, -32, 0);
  folder.Draw(false, true);
  glPopMatrix();
  // The folder's 64×64 quad is centred on the window; 8 pixels below the centre lies inside the
  // folder shape.
  Rgba8 front = Pixel(Width / 2, Height / 2 + 8);
  EXPECT_TRUE(front.r > 180 && front.g > 140 && front.g < front.r && front.b < 30)
      << int(front.r) << " " << int(front.g) << " " << int(front.b);
  // The corner of the quad lies outside the drawn shape, so only the background is there; red and
  // blue are checked.
  Rgba8 corner = Pixel(Width / 2 - 31, Height / 2 + 31);  // outside the folder shape
  EXPECT_EQ(corner.r, Background);
  EXPECT_EQ(corner.b, Background);
}

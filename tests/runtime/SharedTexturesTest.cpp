/*
 * Tests the three shared 256x256 alpha textures: first the texel functions that compute each value
 * (shadow, disc and stripe), then CreateSharedTextures, which uploads them with full mipmap
 * chains, and DeleteSharedTextures, which frees them and zeroes their names. The shadow depends on
 * g_runtime.BorderAlpha, so each GL test sets it before creating the textures.
 */
#include "runtime/SharedTextures.h"

#include <climits>

#include "support/GlTest.h"
#include "runtime/RuntimeValues.h"

TEST(SharedTexelsTest, ValuesAtTheNamedPoints) {
  const struct {
    const char* texture;
    int x, y, borderAlpha;
    int expected;
  } cases[] = {
      {"shadow", 0, 0, 160, 160},
      {"shadow", 128, 0, 160, 20},  // 0.5^3 * 160
      {"shadow", 0, 128, 160, 20},
      {"shadow", 255, 0, 160, 0},
      {"shadow", 0, 0, 300, 300 & 0xFF},  // above 255 only the low byte stays
      {"shadow", 0, 0, 255, 255},
      {"shadow", 0, 0, INT_MAX, 0},  // 2^31 as a float: its low byte
      {"shadow", 0, 0, -160, (-160) & 0xFF},
      {"disc", 0, 0, 0, 255},
      {"disc", 181, 181, 0, 255},
      {"disc", 255, 255, 0, 0},
      {"disc", 255, 0, 0, 255},
      {"stripe", 0, 0, 0, 0},
      {"stripe", 127, 0, 0, 0},
      {"stripe", 128, 0, 0, 255},
      {"stripe", 100, 100, 0, 255},
      {"stripe", 200, 100, 0, 0},  // 300 mod 256 = 44
      {"stripe", 255, 255, 0, 255},
  };
  for (const auto& c : cases) {
    std::string name = c.texture;
    // The case's name picks the texel function; only the shadow takes the border alpha.
    int value = name == "shadow" ? ShadowTexel(c.x, c.y, c.borderAlpha)
                : name == "disc" ? DiscTexel(c.x, c.y)
                                 : StripeTexel(c.x, c.y);
    EXPECT_EQ(value, c.expected) << name << " " << c.x << "," << c.y;
  }
}

TEST(SharedTexelsTest, ShadowIsZeroOutsideTheQuarterDisc) {
  for (int y = 0; y < SharedTextureSize; ++y)
    for (int x = 0; x < SharedTextureSize; ++x) {
      // 65536 is 256 squared, so this covers every texel at radius 256 or beyond.
      if (x * x + y * y >= 65536) {
        ASSERT_EQ(ShadowTexel(x, y, 255), 0) << x << "," << y;
      }
    }
}

using SharedTexturesTest = GlTest;

TEST_F(SharedTexturesTest, TexturesHoldTheTexelsWithAllMipmapLevels) {
  // Set before creating, because the shadow texels are built from BorderAlpha.
  g_runtime.BorderAlpha = 160;
  CreateSharedTextures();
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  // CreateSharedTextures leaves the unpack alignment at 1.
  EXPECT_EQ(alignment, 1);

  const struct {
    GLuint texture;
    GLint wrap;
    unsigned char (*texel)(int, int);
  } cases[] = {
      {ShadowTexture, GL_CLAMP_TO_EDGE, [](int x, int y) { return ShadowTexel(x, y, 160); }},
      {DiscTexture, GL_CLAMP_TO_EDGE, DiscTexel},
      {StripeTexture, GL_REPEAT, StripeTexel},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.texture, 0u);
    std::vector<uint8_t> texels = ReadTexture(c.texture, 0, GL_ALPHA);
    // 65536 = 256 x 256 one-byte alpha texels at level 0.
    ASSERT_EQ(texels.size(), 65536u);
    for (int y = 0; y < SharedTextureSize; ++y)
      for (int x = 0; x < SharedTextureSize; ++x)
        ASSERT_EQ(texels[y * SharedTextureSize + x], c.texel(x, y)) << x << "," << y;
    // 256 is 2^8, so a full mipmap chain ends with a 1x1 image at level 8.
    TextureSize last = TextureLevelSize(c.texture, 8);
    EXPECT_EQ(last.width, 1);
    EXPECT_EQ(last.height, 1);
    EXPECT_EQ(BoundTextureParameters(), (TextureParameters{GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, c.wrap, c.wrap}))
        << c.texture;
  }
  // Index 128 is texel (128, 0): 0.5^3 x 160 = 20.
  EXPECT_EQ(ReadTexture(ShadowTexture, 0, GL_ALPHA)[128], 20);

  GLuint names[3] = {ShadowTexture, DiscTexture, StripeTexture};
  DeleteSharedTextures();
  for (GLuint name : names) EXPECT_FALSE(glIsTexture(name));
  EXPECT_EQ(ShadowTexture, 0u);
}

TEST_F(SharedTexturesTest, ShadowFollowsBorderAlpha) {
  g_runtime.BorderAlpha = 80;
  CreateSharedTextures();
  std::vector<uint8_t> texels = ReadTexture(ShadowTexture, 0, GL_ALPHA);
  // With alpha 80, the corner is 80 and (128, 0) is 0.125 x 80 = 10.
  EXPECT_EQ(texels[0], 80);
  EXPECT_EQ(texels[128], 10);
  DeleteSharedTextures();
}

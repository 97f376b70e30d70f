/*
 * Checks that ApplyGlTextureSizeLimit lowers g_runtime.EffectiveMaxTextureSize to the driver's
 * GL_MAX_TEXTURE_SIZE and never raises it.
 */
#include "runtime/TextureSizeLimit.h"

#include "support/GlTest.h"
#include "runtime/RuntimeValues.h"

using TextureSizeLimitTest = GlTest;

TEST_F(TextureSizeLimitTest, TheSmallerOfSettingAndDriverLimitWins) {
  GLint driverLimit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driverLimit);
  // A driver limit of at least 256 keeps the first case below it.
  ASSERT_GE(driverLimit, 256);
  const struct {
    int applied, expected;
  } cases[] = {
      {256, 256},
      {driverLimit, driverLimit},
      {driverLimit * 4, driverLimit},
  };
  // Each case sets the effective size and then applies the driver limit to it.
  for (const auto& c : cases) {
    g_runtime.EffectiveMaxTextureSize = c.applied;
    ApplyGlTextureSizeLimit();
    EXPECT_EQ(g_runtime.EffectiveMaxTextureSize, c.expected) << c.applied;
  }
}

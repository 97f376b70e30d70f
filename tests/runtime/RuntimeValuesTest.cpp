/*
 * Checks ApplyRuntimeValues, which copies settings into g_runtime for drawing and loading. Values
 * that would crash are replaced in the copy, and the settings themselves keep what was set. The
 * first test gives each setting its own value, so a field copied from the wrong setting shows up.
 * The second test feeds edge values and checks the effective ones that come out.
 */
#include "runtime/RuntimeValues.h"

#include <gtest/gtest.h>

#include "settings/Settings.h"
#include "support/ScopedSettings.h"

// Every setting gets a value of its own, so that a copy from the wrong
// setting shows.
TEST(RuntimeValues, CopiesTheSettingsTheDrawingAndLoadingRead) {
  // Member pointers pair each runtime field with the setting it is copied from, so one loop can
  // set them and another can check them.
  const std::pair<int RuntimeValues::*, SettingId> ints[] = {
      {&RuntimeValues::ThumbSize, ThumbSize},
      {&RuntimeValues::BigThumbSize, BigThumbSize},
      {&RuntimeValues::EffectiveMaxTextureSize, MaxTextureSize},
      {&RuntimeValues::BorderAlpha, BorderAlpha},
      {&RuntimeValues::ImageLoadChunk, ImageLoadChunk},
      {&RuntimeValues::Responsivity, Responsivity},
      {&RuntimeValues::HighQuality, HighQuality},
      {&RuntimeValues::KeepAccurateLogs, KeepAccurateLogs},
      {&RuntimeValues::UseFuzzyMatching, UseFuzzyMatching},
      {&RuntimeValues::UseThumbCache, UseThumbCache},
      {&RuntimeValues::ShowDirectories, ShowDirectories},
      {&RuntimeValues::UseSpiral, UseSpiral},
      {&RuntimeValues::FilmStripRows, FilmStripRows},
      {&RuntimeValues::ThumbCacheQuality, ThumbCacheQuality},
      {&RuntimeValues::ThumbCacheSize, ThumbCacheSize},
      {&RuntimeValues::ToolbarIconSize, ToolbarIconSize},
  };
  const std::pair<double RuntimeValues::*, SettingId> doubles[] = {
      {&RuntimeValues::ShadowSize, ShadowSize},
      {&RuntimeValues::BorderSize, BorderSize},
      {&RuntimeValues::FadeSpeed, FadeSpeed},
      {&RuntimeValues::FilmStripPosition, FilmStripPosition},
  };
  ScopedSettings settings;
  // Ints run 101, 102, 103 and so on, so no two settings share a value.
  int nextInt = 101;
  for (const auto& [field, id] : ints) settings.Int(id, nextInt++);
  // A texture side is applied only as a power of two.
  settings.Int(MaxTextureSize, 4096);
  double nextDouble = 0.125;
  // The pre-increment gives 0.375, 0.625, 0.875 and 1.125, all exact in binary, so EXPECT_EQ can
  // compare them.
  for (const auto& [field, id] : doubles) settings.Double(id, nextDouble += 0.25);
  settings.Text(ThumbCacheLocation, u"/cache/of/this/test");
  ApplyRuntimeValues();
  for (const auto& [field, id] : ints) EXPECT_EQ(g_runtime.*field, g_settings.GetInt(id)) << id;
  for (const auto& [field, id] : doubles) EXPECT_EQ(g_runtime.*field, g_settings.GetDouble(id)) << id;
  EXPECT_EQ(g_runtime.ThumbCachePath, u"/cache/of/this/test");
}

TEST(RuntimeValues, ValuesThatWouldCrashAreReplacedAndTheSettingsKept) {
  struct Case {
    int maxTexture, thumbSize, cacheSize;
    int effectiveTexture, effectiveThumb, effectiveCache;
  } cases[] = {
      {0, 0, -1, 256, 100, 0},
      {-5, -100, -5000, 256, 100, 0},
      {1, 1, 0, 1, 1, 0},
      // Texture sides stay powers of two: a limit between two takes the lower.
      {300, 100, 5, 256, 100, 5},
      {1023, 100, 5, 512, 100, 5},
      {1024, 100, 5, 1024, 100, 5},
      {3, 100, 5, 2, 100, 5},
      {2147483647, 100, 5, 1073741824, 100, 5},
  };
  // A texture side of 0 or less becomes 256, a thumb size of 0 or less becomes 100, and a negative
  // cache size becomes 0. A positive texture side is rounded down to a power of two: 1023 becomes
  // 512, and INT_MAX becomes 2^30.
  for (const Case& c : cases) {
    ScopedSettings ints({{MaxTextureSize, c.maxTexture}, {ThumbSize, c.thumbSize}, {ThumbCacheSize, c.cacheSize}});
    ApplyRuntimeValues();
    EXPECT_EQ(g_runtime.EffectiveMaxTextureSize, c.effectiveTexture);
    EXPECT_EQ(g_runtime.ThumbSize, c.effectiveThumb);
    EXPECT_EQ(g_runtime.ThumbCacheSize, c.effectiveCache);
    // The stored settings keep the raw values; only the runtime copy is replaced.
    EXPECT_EQ(g_settings.GetInt(MaxTextureSize), c.maxTexture);
    EXPECT_EQ(g_settings.GetInt(ThumbSize), c.thumbSize);
    EXPECT_EQ(g_settings.GetInt(ThumbCacheSize), c.cacheSize);
  }
}

/*
 * Tests ApplyRuntimeValues, which copies settings from the global g_settings table into g_runtime
 * and replaces values out of range. GlobalInts sets chosen int settings for one test, and its
 * destructor writes the saved values back so later tests see the original table.
 */
#include <gtest/gtest.h>

#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"

namespace {

// Sets int settings of the global table for one test and puts them back.
class GlobalInts {
 public:
  GlobalInts(std::initializer_list<std::pair<SettingId, int>> values) {
    for (const auto& [id, value] : values) {
      // The old value is saved before the new one is set.
      saved_.emplace_back(id, g_settings.GetInt(id));
      g_settings.SetInt(id, value);
    }
  }
  ~GlobalInts() {
    for (const auto& [id, value] : saved_) g_settings.SetInt(id, value);
  }

 private:
  std::vector<std::pair<SettingId, int>> saved_;
};

}  // namespace

TEST(RuntimeValues, CopiesTheSettingsTheDrawingAndLoadingRead) {
  GlobalInts ints({{ThumbSize, 150}, {BigThumbSize, 300}, {MaxTextureSize, 1024},
                   {ThumbCacheSize, 7}, {FilmStripRows, 2}, {UseSpiral, 1}});
  ApplyRuntimeValues();
  EXPECT_EQ(g_runtime.ThumbSize, 150);
  EXPECT_EQ(g_runtime.BigThumbSize, 300);
  EXPECT_EQ(g_runtime.EffectiveMaxTextureSize, 1024);
  EXPECT_EQ(g_runtime.ThumbCacheSize, 7);
  EXPECT_EQ(g_runtime.FilmStripRows, 2);
  EXPECT_EQ(g_runtime.UseSpiral, 1);
  EXPECT_EQ(g_runtime.ShadowSize, g_settings.GetDouble(ShadowSize));
  EXPECT_EQ(g_runtime.BorderSize, g_settings.GetDouble(BorderSize));
  EXPECT_EQ(g_runtime.FadeSpeed, g_settings.GetDouble(FadeSpeed));
  EXPECT_EQ(g_runtime.FilmStripPosition, g_settings.GetDouble(FilmStripPosition));
  EXPECT_EQ(g_runtime.ThumbCachePath, g_settings.GetString(ThumbCacheLocation));
  // Pairs of member pointer and setting id for the settings copied without change.
  const std::pair<int RuntimeValues::*, SettingId> plain[] = {
      {&RuntimeValues::BorderAlpha, BorderAlpha},         {&RuntimeValues::ImageLoadChunk, ImageLoadChunk},
      {&RuntimeValues::Responsivity, Responsivity},       {&RuntimeValues::HighQuality, HighQuality},
      {&RuntimeValues::KeepAccurateLogs, KeepAccurateLogs}, {&RuntimeValues::UseFuzzyMatching, UseFuzzyMatching},
      {&RuntimeValues::UseThumbCache, UseThumbCache},     {&RuntimeValues::ShowDirectories, ShowDirectories},
      {&RuntimeValues::ThumbCacheQuality, ThumbCacheQuality}, {&RuntimeValues::ToolbarIconSize, ToolbarIconSize},
  };
  // Streaming id names the setting when a check fails.
  for (const auto& [field, id] : plain) EXPECT_EQ(g_runtime.*field, g_settings.GetInt(id)) << id;
}

TEST(RuntimeValues, ValuesThatWouldCrashAreReplacedAndTheSettingsKept) {
  struct Case {
    int maxTexture, thumbSize, cacheSize;
    int effectiveTexture, effectiveThumb, effectiveCache;
  } cases[] = {
      {0, 0, -1, 256, 100, 0},
      {-5, -100, -5000, 256, 100, 0},
      {1, 1, 0, 1, 1, 0},
      {1000, 100, 10, 512, 100, 10},
      {3, 100, 10, 2, 100, 10},
      {2147483647, 100, 10, 1073741824, 100, 10},
  };
  // A texture size of 0 or less gives 256. One above 0 comes down to a power of two no larger than
  // it: 1000 gives 512, 3 gives 2, 2147483647 gives 1073741824. A thumb size of 0 or less gives
  // 100, and a negative cache size gives 0.
  for (const Case& c : cases) {
    // Declared inside the loop, so each case's settings are restored before the next case.
    GlobalInts ints({{MaxTextureSize, c.maxTexture}, {ThumbSize, c.thumbSize}, {ThumbCacheSize, c.cacheSize}});
    ApplyRuntimeValues();
    EXPECT_EQ(g_runtime.EffectiveMaxTextureSize, c.effectiveTexture);
    EXPECT_EQ(g_runtime.ThumbSize, c.effectiveThumb);
    EXPECT_EQ(g_runtime.ThumbCacheSize, c.effectiveCache);
    // The stored settings keep what was set; only g_runtime holds the replaced values.
    EXPECT_EQ(g_settings.GetInt(MaxTextureSize), c.maxTexture);
    EXPECT_EQ(g_settings.GetInt(ThumbSize), c.thumbSize);
    EXPECT_EQ(g_settings.GetInt(ThumbCacheSize), c.cacheSize);
  }
}

/*
 * Prepares each loading test: it skips without an X display, reuses one GL window for the whole
 * process, and saves the global runtime values before pointing the thumbnail cache into the test's
 * folder. TearDown copies the saved values back.
 */
#include "ImageLoadingFixture.h"

#include <cstdlib>

#include "platform/FileSystem.h"
#include "support/GlWindow.h"

void ImageLoadingTest::SetUp() {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY is not set)";
  // The window is static, so it is opened once and shared by every later test.
  static GlWindow window(320, 240);
  ASSERT_TRUE(window.IsOpen()) << window.Error();
  ResetGlState(320, 240);
  // Saved before any field below is changed, so TearDown restores the values as they were before
  // SetUp.
  saved_ = g_runtime;
  ASSERT_TRUE(MakeDirectory(folder.File("cache")));
  g_runtime.ThumbCachePath = folder.WideFile("cache");
  g_runtime.EffectiveMaxTextureSize = 256;
  g_runtime.ThumbSize = 100;
  g_runtime.UseThumbCache = 1;
  g_runtime.HighQuality = 0;
  g_runtime.Responsivity = 50;
}

void ImageLoadingTest::TearDown() { g_runtime = saved_; }

std::u16string ImageLoadingTest::Picture(const std::string& name, const JpegFixture& fixture) const {
  WriteJpeg(folder.File(name), fixture);
  return folder.WideFile(name);
}

std::vector<std::string> ImageLoadingTest::CacheFolder() const { return ListFolder(folder.File("cache"), "*"); }

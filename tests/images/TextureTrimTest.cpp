#include "images/TextureTrim.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "images/TextureTile.h"
#include "platform/ProcessMemory.h"
#include "settings/Settings.h"
#include "support/GlWindow.h"
#include "support/TestFolder.h"
#include "util/MemoryUsage.h"

namespace {

// The scripted reading: a fixed base plus one megabyte for every picture of
// the test that still has textures, so that unloading lowers it as it would.
std::vector<std::unique_ptr<Image>>* g_pictures = nullptr;
uint64_t g_baseMegabytes = 0;
int g_readings = 0;

uint64_t ScriptedReading() {
  ++g_readings;
  uint64_t megabytes = g_baseMegabytes;
  for (const std::unique_ptr<Image>& image : *g_pictures) megabytes += image->hasTextures ? 1 : 0;
  return megabytes << 20;
}

class TextureTrimTest : public ::testing::Test {
 protected:
  TextureTrimTest() : savedBudget_(g_settings.GetInt(MaxMemoryUsage)) {
    g_pictures = &pictures_;
    g_readings = 0;
    previousProbe_ = SetMemoryProbe(ScriptedReading);
  }
  ~TextureTrimTest() override {
    SetMemoryProbe(previousProbe_);
    g_pictures = nullptr;
    g_settings.SetInt(MaxMemoryUsage, savedBudget_);
  }

  // A list of pictures with textures, drawn at the given ticks.
  std::vector<Image*> View(const std::vector<uint32_t>& drawn) {
    std::vector<Image*> view;
    for (uint32_t ticks : drawn) {
      pictures_.push_back(
          std::make_unique<Image>(Image::Detached{}, u"/p.jpg", 0, false, false, false, u""));
      Image* image = pictures_.back().get();
      image->hasTextures = true;
      image->loadedWidth = image->loadedHeight = 10;
      image->lastDrawn = ticks;
      view.push_back(image);
    }
    return view;
  }
  // Which pictures of the list were unloaded (unloading forgets the loaded
  // size), as a mask of the list.
  static std::vector<bool> Unloaded(const std::vector<Image*>& view) {
    std::vector<bool> mask;
    for (Image* image : view) mask.push_back(image->loadedWidth == 0);
    return mask;
  }

 private:
  std::vector<std::unique_ptr<Image>> pictures_;
  int savedBudget_;
  MemoryProbe previousProbe_;
};

}  // namespace

// Within the budget nothing is unloaded, in any list.
TEST_F(TextureTrimTest, WithinTheBudgetNothingGoes) {
  g_settings.SetInt(MaxMemoryUsage, 64);
  g_baseMegabytes = 50;
  std::vector<Image*> back = View({1, 2, 3}), current = View({4, 5});
  TrimAllTextures({&back}, current, 1000);
  EXPECT_EQ(Unloaded(back), std::vector<bool>(3, false));
  EXPECT_EQ(Unloaded(current), std::vector<bool>(2, false));
}

// Far over the budget: each stacked view loses its ten pictures drawn longest
// ago, the current view, drawn entirely in this frame, loses nothing.
TEST_F(TextureTrimTest, StackedViewsGiveUpTenEachAndTheCurrentViewNothing) {
  g_settings.SetInt(MaxMemoryUsage, 64);
  g_baseMegabytes = 1000;
  std::vector<Image*> back = View({12, 3, 11, 4, 10, 5, 9, 6, 8, 7, 2, 1});
  std::vector<Image*> forward = View({30, 20, 40});
  std::vector<Image*> current = View({500, 600, 500});
  TrimAllTextures({&back, &forward}, current, 500);
  EXPECT_EQ(Unloaded(back),
            (std::vector<bool>{false, true, false, true, true, true, true, true, true, true, true, true}));
  EXPECT_EQ(Unloaded(forward), std::vector<bool>(3, true));
  EXPECT_EQ(Unloaded(current), std::vector<bool>(3, false));
  // The next frame goes on where this one stopped.
  TrimAllTextures({&back, &forward}, current, 700);
  EXPECT_EQ(Unloaded(back), std::vector<bool>(12, true));
  EXPECT_EQ(Unloaded(current), std::vector<bool>(3, true));
}

// Each pass frees the least recently drawn textured picture (the earlier on
// equal times; never drawn first), measures again, and stops once within the
// budget or at a picture drawn in this frame.
TEST_F(TextureTrimTest, ThePicturesDrawnLongestAgoGoFirst) {
  const struct {
    std::vector<uint32_t> drawn;
    std::vector<bool> textured;
    int overBy;  // megabytes above the budget with every picture textured
    uint32_t lastFrameTime;
    std::vector<bool> unloaded;
  } cases[] = {
      {{7, 7, 7}, {true, true, true}, 1, 100, {true, false, false}},
      {{9, 0, 5}, {true, true, true}, 1, 100, {false, true, false}},
      {{9, 0, 5}, {true, true, true}, 2, 100, {false, true, true}},
      {{1, 2, 3}, {false, true, true}, 1, 100, {false, true, false}},
      {{1, 200, 3}, {true, true, true}, 3, 100, {true, false, true}},
      {{100, 150}, {true, true}, 2, 100, {false, false}},
      {{0xFFFFFFF0u, 5}, {true, true}, 1, 0xFFFFFFFFu, {false, true}},
  };
  for (const auto& c : cases) {
    std::vector<Image*> view = View(c.drawn);
    int textured = 0;
    for (size_t i = 0; i < view.size(); ++i) {
      view[i]->hasTextures = c.textured[i];
      textured += c.textured[i];
    }
    // The reading counts this case's pictures only: the earlier ones are
    // unloaded by the end of their case.
    g_baseMegabytes = 0;
    g_settings.SetInt(MaxMemoryUsage, textured - c.overBy);
    TrimTextures(view, c.lastFrameTime);
    EXPECT_EQ(Unloaded(view), c.unloaded) << "case " << &c - cases;
    for (Image* image : view) image->hasTextures = false;
  }
}

// One reading before each pass: an empty list costs one, and a list whose
// pictures were all drawn in this frame costs one too.
TEST_F(TextureTrimTest, OneReadingAPass) {
  g_settings.SetInt(MaxMemoryUsage, 0);
  g_baseMegabytes = 10;
  TrimTextures({}, 100);
  EXPECT_EQ(g_readings, 1);
  std::vector<Image*> view = View({1, 2, 300});
  g_readings = 0;
  TrimTextures(view, 100);
  EXPECT_EQ(g_readings, 3);
}

// A frame repainted from inside a running query (the progress display) trims
// nothing, however far over the budget.
TEST_F(TextureTrimTest, NothingIsTrimmedInsideARunningQuery) {
  TestFolder folder;
  TheDB.OpenFile(folder.WideFile("library.db"));
  g_settings.SetInt(MaxMemoryUsage, 0);
  g_baseMegabytes = 1000;
  struct Frame {
    std::vector<Image*> back, current;
  } frame{View({1, 2}), View({3})};
  TheDB.SetProgressHandler(
      [](void* argument) {
        Frame* f = static_cast<Frame*>(argument);
        TrimAllTextures({&f->back}, f->current, 100);
        return 0;
      },
      &frame);
  TheDB.QueryInt("with recursive c(x) as (select 1 union all select x + 1 from c where x < 100000) "
                 "select count(*) from c");
  TheDB.SetProgressHandler(nullptr, nullptr);
  EXPECT_EQ(Unloaded(frame.back), std::vector<bool>(2, false));
  EXPECT_EQ(Unloaded(frame.current), std::vector<bool>{false});
  TrimAllTextures({&frame.back}, frame.current, 100);
  EXPECT_EQ(Unloaded(frame.back), std::vector<bool>(2, true));
}

#ifndef LUMISTO_SANITIZED
// With the real reading: a few hundred thumbnail textures raise the private
// memory of the process, and trimming them all brings it down again.
TEST(TextureTrimRealMemoryTest, TrimmingThumbnailTexturesLowersTheReading) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY is not set)";
  static GlWindow window(320, 240);
  ASSERT_TRUE(window.IsOpen()) << window.Error();
  UseMmapForLargeAllocations();
  const int savedBudget = g_settings.GetInt(MaxMemoryUsage);
  g_settings.SetInt(MaxMemoryUsage, 0);

  std::vector<unsigned char> pixels(256 * 256 * 3, 90);
  std::vector<std::unique_ptr<Image>> pictures;
  std::vector<Image*> view;
  ReturnFreedHeapMemory();
  const uint64_t before = GetMemoryUsage();
  for (int i = 0; i < 300; ++i) {
    pictures.push_back(std::make_unique<Image>(Image::Detached{}, u"/p.jpg", 0, false, false, false, u""));
    Image& image = *pictures.back();
    image.tiles.push_back(
        std::make_unique<TextureTile>(1, 0.0f, 0.0f, 256.0f, 256.0f, 256, 256, pixels.data(), true, false));
    image.hasTextures = true;
    image.lastDrawn = static_cast<uint32_t>(i + 1);
    view.push_back(&image);
  }
  // Mesa keeps a texture's texels in memory of its own once it is drawn from
  // or finished with.
  glFinish();
  const uint64_t loaded = GetMemoryUsage();
  for (int frame = 0; frame < 30; ++frame) TrimTextures(view, 1000);
  const uint64_t trimmed = GetMemoryUsage();
  g_settings.SetInt(MaxMemoryUsage, savedBudget);

  RecordProperty("before_kib", static_cast<int>(before >> 10));
  RecordProperty("loaded_kib", static_cast<int>(loaded >> 10));
  RecordProperty("trimmed_kib", static_cast<int>(trimmed >> 10));
  for (Image* image : view) EXPECT_FALSE(image->hasTextures);
  ASSERT_GT(loaded, before + (8u << 20)) << "300 textures should take some megabytes";
  EXPECT_LT(trimmed, loaded - (loaded - before) / 2) << before << " " << loaded << " " << trimmed;
}
#endif

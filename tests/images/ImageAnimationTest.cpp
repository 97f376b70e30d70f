#include <gtest/gtest.h>

#include <vector>

#include "images/Image.h"
#include "runtime/RuntimeValues.h"

namespace {

Image Picture() { return Image(Image::Detached{}, u"/p.jpg", 0, false, false, false, u""); }

// The loading-only pass of a frame that may not load: it only turns.
bool Turn(Image& image) { return image.Draw(100, 100, false, false, false, false, false, 1); }

class ImageAnimationTest : public ::testing::Test {
 protected:
  ImageAnimationTest() : saved_(g_runtime) { g_runtime.ThumbSize = 100; }
  ~ImageAnimationTest() override { g_runtime = saved_; }

 private:
  RuntimeValues saved_;
};

}  // namespace

// Steps of at most 10 degrees toward the target; the call after the last
// step snaps, stops and reports nothing more.
TEST_F(ImageAnimationTest, EveryCallTurnsOneStep) {
  const struct {
    float target;
    std::vector<float> angles;
  } cases[] = {
      {25, {10, 20, 25}},
      {-25, {-10, -20, -25}},
      {90, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {0, {}},
  };
  for (const auto& c : cases) {
    Image image = Picture();
    image.RotateBy(c.target);
    for (float angle : c.angles) {
      EXPECT_TRUE(Turn(image)) << c.target;
      EXPECT_FLOAT_EQ(image.rotation, angle) << c.target;
      EXPECT_EQ(image.rotating, 1.0f);
    }
    EXPECT_FALSE(Turn(image)) << c.target;
    EXPECT_EQ(image.rotation, c.target);
    EXPECT_EQ(image.rotating, 0.0f);
  }
}

// A slower rate without a largest step eases in: each step a half of what
// is left.
TEST_F(ImageAnimationTest, TheRateScalesEachStep) {
  Image image = Picture();
  image.rotateRate = 0.5f;
  image.maxRotateStep = 0;
  image.RotateBy(40);
  for (float angle : {20.0f, 30.0f, 35.0f}) {
    Turn(image);
    EXPECT_FLOAT_EQ(image.rotation, angle);
  }
}

// With ImageLoadChunk 0 nothing loads: an attempted picture gets level 0 and
// stays unloaded. A thumbnail box, whose kind differs from the file source
// left by the attempt, is attempted again in every call; a larger box asks
// for the file, which level 0 already counts as fine.
TEST_F(ImageAnimationTest, WithoutALoadingBudgetAttemptsChangeNothing) {
  g_runtime.ImageLoadChunk = 0;
  const struct {
    float box;
    bool first, later;
  } cases[] = {{100, true, true}, {300, true, false}};
  for (const auto& c : cases) {
    Image image = Picture();
    EXPECT_EQ(image.Draw(c.box, c.box, false, true, false, false, false, 1), c.first) << c.box;
    EXPECT_EQ(image.level, 0);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(image.Draw(c.box, c.box, false, true, false, false, false, 1), c.later) << c.box;
    EXPECT_EQ(image.loadedWidth, 0);
    EXPECT_FALSE(image.loading);
  }
}

// Without mayLoad nothing is attempted, whatever the box.
TEST_F(ImageAnimationTest, AFrameThatMayNotLoadAttemptsNothing) {
  for (float box : {100.0f, 300.0f}) {
    Image image = Picture();
    EXPECT_FALSE(image.Draw(box, box, false, false, false, false, false, 1));
    EXPECT_EQ(image.level, 16);
  }
}

// Around drawPosition: 50 units each way (66 when selected) along the longer
// side, the shorter side in proportion; nothing loaded is a square.
TEST_F(ImageAnimationTest, HitTestFollowsTheLoadedShape) {
  const struct {
    int width, height;
    bool selected;
    float x, y;
    bool inside;
  } cases[] = {
      {200, 100, true, 66, 33, true},    {200, 100, true, 66, 34, false},
      {200, 100, true, 67, 0, false},    {200, 100, true, -66, -33, true},
      {200, 100, false, 50, 25, true},   {200, 100, false, 50, 26, false},
      {100, 200, false, 25, 50, true},   {100, 200, false, 26, 0, false},
      {100, 200, false, 0, 51, false},   {100, 100, false, 50, -50, true},
      {0, 0, false, 50, 50, true},       {0, 0, false, 51, 0, false},
      {0, 0, true, 66, 66, true},        {0, 150, false, 50, 50, true},
  };
  for (const auto& c : cases) {
    Image image = Picture();
    image.loadedWidth = c.width;
    image.loadedHeight = c.height;
    image.selected = c.selected;
    image.drawPosition = {300, -200};
    EXPECT_EQ(image.HitTest(300 + c.x, -200 + c.y), c.inside)
        << c.width << "x" << c.height << (c.selected ? " selected" : "") << " at " << c.x << "," << c.y;
  }
}

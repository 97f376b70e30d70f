/*
 * Drives StepSnow with scripted random values and records each flake it draws, with its alpha. The
 * tests check spawning by screen width, how a new flake takes its place and speed, sideways drift,
 * and retirement below the bottom. A GL test then checks DrawSnow on the global SnowFlakes and the
 * model-view matrix. Each StepSnow call takes random values in turn: two for each new flake, then
 * one per flake for drift.
 */
#include "widgets/Snow.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/GlTest.h"
#include "util/PseudoRandom.h"

namespace {

// Hands out the given values in turn, then 1 (which moves a flake straight
// down) for ever.
class Script {
 public:
  explicit Script(std::deque<int> values) : values_(std::move(values)) {}
  int operator()() {
    // Once the script runs out, every further value is 1, which gives no sideways drift.
    if (values_.empty()) return 1;
    int value = values_.front();
    values_.pop_front();
    return value;
  }

 private:
  std::deque<int> values_;
};

struct Drawn {
  float x, y, alpha;
};

// std::ref keeps any copies StepSnow makes of the generator reading from this one queue.
std::vector<Drawn> Step(std::vector<SnowFlake>& flakes, float width, float height, std::deque<int> values) {
  Script script(std::move(values));
  std::vector<Drawn> drawn;
  StepSnow(flakes, width, height, std::ref(script),
           [&](const SnowFlake& flake, float alpha) { drawn.push_back({flake.x, flake.y, alpha}); });
  return drawn;
}

}  // namespace

TEST(Snow, OneFlakeIsSpawnedPerFourThousandPixelsOfWidthRoundedUp) {
  const struct {
    float width;
    size_t spawned;
  } cases[] = {{1920, 1}, {4000, 1}, {4001, 2}, {8000, 2}, {8001, 3}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    std::vector<SnowFlake> flakes;
    Step(flakes, c.width, 1000, {});
    EXPECT_EQ(flakes.size(), c.spawned) << c.width;
  }
}

TEST(Snow, NewFlakeTakesItsPlaceAndSpeedFromTwoRandomValues) {
  std::vector<SnowFlake> flakes;
  // x from 16384, speed from 32767, then the sideways move.
  std::vector<Drawn> drawn = Step(flakes, 1920, 1000, {16384, 32767, 1});
  ASSERT_EQ(flakes.size(), 1u);
  EXPECT_FLOAT_EQ(flakes[0].x, 960);
  EXPECT_FLOAT_EQ(flakes[0].speed, 32767 / 65536.0f + 0.5f);
  EXPECT_FLOAT_EQ(flakes[0].y, flakes[0].speed);  // it falls in the frame it was born
  ASSERT_EQ(drawn.size(), 1u);
  // Alpha goes from 0 at speed 0.5 to 1 at speed 1, e.g. 0.75 gives 0.5.
  EXPECT_NEAR(drawn[0].alpha, 1, 0.0001);

  flakes.clear();
  drawn = Step(flakes, 1920, 1000, {0, 0, 1});
  EXPECT_EQ(flakes[0].x, 0);
  EXPECT_EQ(flakes[0].speed, 0.5f);
  EXPECT_EQ(drawn[0].alpha, 0);  // the slowest flakes are invisible
}

TEST(Snow, FlakesDriftAQuarterPixelSidewaysAndFallByTheirSpeed) {
  const struct {
    int random;
    float dx;
  } cases[] = {{0, -0.25f}, {1, 0}, {2, 0.25f}, {3, -0.25f}, {32765, 0.25f}};
  for (const auto& c : cases) {
    std::vector<SnowFlake> flakes = {{100, 50, 0.75f}};
    // Width 0 spawns nothing, so the only random value used is the drift of the one flake.
    std::vector<Drawn> drawn = Step(flakes, 0, 1000, {c.random});
    ASSERT_EQ(flakes.size(), 1u);
    EXPECT_EQ(flakes[0].x, 100 + c.dx) << c.random;
    EXPECT_EQ(flakes[0].y, 50.75f);
    EXPECT_EQ(drawn[0].x, flakes[0].x);
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.5f);
  }
}

TEST(Snow, FlakesBelowTheBottomAreDrawnOnceMoreThenRetiredInOrder) {
  // Each falls 0.5, to 100, 100.25, 10.5 and 100.1 against a height of 100. Only those at or above
  // 100 stay, in their old order.
  std::vector<SnowFlake> flakes = {{1, 99.5f, 0.5f}, {2, 99.75f, 0.5f}, {3, 10, 0.5f}, {4, 99.6f, 0.5f}};
  std::vector<Drawn> drawn = Step(flakes, 0, 100, {});
  ASSERT_EQ(drawn.size(), 4u);  // every flake is drawn, also those leaving
  EXPECT_EQ(drawn[0].y, 100);
  EXPECT_EQ(drawn[1].y, 100.25f);
  EXPECT_FLOAT_EQ(drawn[3].y, 100.1f);
  ASSERT_EQ(flakes.size(), 2u);  // y equal to the height stays one more frame
  EXPECT_EQ(flakes[0].x, 1);
  EXPECT_EQ(flakes[1].x, 3);
  Step(flakes, 0, 100, {});
  ASSERT_EQ(flakes.size(), 1u);
  EXPECT_EQ(flakes[0].x, 3);
}

TEST(Snow, ASmallerScreenRetiresEveryFlakeBelowItAtTheNextFrame) {
  std::vector<SnowFlake> flakes;
  // A flake spawns each frame at width 1920, so after 500 frames most are still falling.
  for (int i = 0; i < 500; ++i) Step(flakes, 1920, 1000, {});
  ASSERT_GT(flakes.size(), 400u);
  Step(flakes, 1920, 200, {});
  ASSERT_FALSE(flakes.empty());
  for (const SnowFlake& flake : flakes) EXPECT_LE(flake.y, 200);
}

using SnowDrawTest = GlTest;

TEST_F(SnowDrawTest, FlakesAreWhitePointsFromTheTopLeftCorner) {
  // SeedRandom(1) makes the one spawned flake the same every run.
  SnowFlakes = {{100, 100, 0.999f}, {200, 50, 0.5f}};
  GLdouble before[16], after[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, before);
  SeedRandom(1);
  DrawSnow(Width, Height);
  glGetDoublev(GL_MODELVIEW_MATRIX, after);
  // An unchanged matrix shows DrawSnow restores the model-view state it changes.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(before[i], after[i]);
  EXPECT_EQ(SnowFlakes.size(), 3u);  // one new at the top

  // A 2-pixel point around (100 +- 0.25, 101): the fast flake is nearly white.
  int brightest = 0;
  for (int y = 99; y <= 102; ++y)
    for (int x = 98; x <= 101; ++x) brightest = std::max<int>(brightest, Pixel(x, y).r);
  EXPECT_GT(brightest, 240);
  for (int y = 48; y <= 52; ++y)  // the slowest is transparent
    for (int x = 198; x <= 201; ++x) EXPECT_EQ(Pixel(x, y).r, 0);
  // Clearing and reseeding leaves the global snow state as other tests expect to find it.
  SnowFlakes.clear();
  SeedRandom(1);
}

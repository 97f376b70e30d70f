#include "widgets/SmoothValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

SmoothValue Value(float rate, float current, float target, float maxStep) {
  SmoothValue value;
  value.rate = rate;
  value.current = current;
  value.target = target;
  value.maxStep = maxStep;
  return value;
}

// The number of steps that report movement before the value arrives.
int MovingSteps(SmoothValue value) {
  int steps = 0;
  while (value.Step()) {
    if (++steps > 10000) break;
  }
  EXPECT_EQ(value.current, value.target);
  EXPECT_EQ(value.moving, 0);
  return steps;
}

}  // namespace

TEST(SmoothValue, SettlesAfterTheFramesItsRateGives) {
  const struct {
    float rate, current, target, maxStep;
    int steps;
  } cases[] = {
      {0.15f, 0, 1, 0, 45},    // the menu's fade
      {1.0f, 0, 1, 0.1f, 10},  // a side list sliding in: 0.1 a frame
      {1.0f, 1, 0, 0.1f, 10},  // and out again
      {0.2f, 0, 1, 0, 35},     // the film strip's fade at the default FadeSpeed
      {0.5f, 0, 1, -1, 13},    // a negative limit is no limit
      {0.15f, 1, 1, 0, 0},     // already there
  };
  for (const auto& c : cases)
    EXPECT_EQ(MovingSteps(Value(c.rate, c.current, c.target, c.maxStep)), c.steps)
        << c.rate << " " << c.current << "->" << c.target << " max " << c.maxStep;
}

TEST(SmoothValue, StepIsAFractionOfTheDistanceLimitedByMaxStep) {
  SmoothValue free = Value(0.25f, 0, 8, 0);
  EXPECT_TRUE(free.Step());
  EXPECT_FLOAT_EQ(free.current, 2);
  EXPECT_EQ(free.moving, 1);
  EXPECT_TRUE(free.Step());
  EXPECT_FLOAT_EQ(free.current, 3.5f);

  SmoothValue limited = Value(0.5f, 10, 0, 2);
  EXPECT_TRUE(limited.Step());
  EXPECT_FLOAT_EQ(limited.current, 8);
}

TEST(SmoothValue, AStepThatWouldNotBeFiniteIsNotTakenAndStopsTheAnimation) {
  const float infinity = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float target : {nan, infinity, -infinity}) {
    SmoothValue value = Value(0.15f, 3, target, 0);
    EXPECT_FALSE(value.Step()) << target;
    EXPECT_EQ(value.current, 3);
    EXPECT_EQ(value.moving, 0);
  }
  // With a limit, the way to an infinite target is a finite step.
  SmoothValue limited = Value(0.15f, 3, infinity, 1);
  EXPECT_TRUE(limited.Step());
  EXPECT_EQ(limited.current, 4);
}

/*
 * Checks SmoothPoint::Step. It moves the current point by rate times the remaining distance,
 * shortened to maxStep along the same direction. A step of 0.01 or less snaps to the target and
 * reports no movement, and a non-finite target is never moved toward.
 */
#include "widgets/SmoothPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Builds an X-only point; the Y fields keep their defaults unless a test sets them.
SmoothPoint Point(float rate, float maxStep, float currentX, float targetX) {
  SmoothPoint point;
  point.rate = rate;
  point.maxStep = maxStep;
  point.currentX = currentX;
  point.targetX = targetX;
  return point;
}

}  // namespace

TEST(SmoothPoint, StepRule) {
  const struct {
    const char* what;
    float rate, maxStep, current, target;
    bool moved;
    float after;
  } cases[] = {
      // A picture 10,000 units from its goal moves 2000 (0.333 x 10,000, limited).
      {"limited to the max step", 0.333f, 2000, 0, 10000, true, 2000},
      {"no limit at max step 0", 0.333f, 0, 0, 10000, true, 3330},
      {"a step of 0.01 snaps", 0.5f, 0, 0, 0.02f, false, 0.02f},
      {"a longer one moves", 0.5f, 0, 0, 0.03f, true, 0.015f},
  };
  // For "snaps", 0.5 × 0.02 = 0.01, so current jumps to 0.02 with moving 0. For "moves", 0.5 ×
  // 0.03 = 0.015.
  for (const auto& c : cases) {
    SmoothPoint point = Point(c.rate, c.maxStep, c.current, c.target);
    EXPECT_EQ(point.Step(), c.moved) << c.what;
    EXPECT_FLOAT_EQ(point.currentX, c.after) << c.what;
    EXPECT_EQ(point.moving, c.moved ? 1 : 0) << c.what;
  }
}

TEST(SmoothPoint, KeepsItsDirectionWhenLimited) {
  // The distance to (30, 40) is 50; the step is limited to 5 along that direction, giving (3, 4).
  SmoothPoint point = Point(1, 5, 0, 30);
  point.targetY = 40;
  EXPECT_TRUE(point.Step());
  EXPECT_FLOAT_EQ(point.currentX, 3);
  EXPECT_FLOAT_EQ(point.currentY, 4);
}

TEST(SmoothPoint, ATargetThatIsNotANumberIsNeverApproached) {
  SmoothPoint point = Point(0.5f, 0, 1, std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(point.Step());
  EXPECT_EQ(point.currentX, 1);
  EXPECT_EQ(point.moving, 0);
  point = Point(0.5f, 0, 1, std::numeric_limits<float>::infinity());
  EXPECT_FALSE(point.Step());
  EXPECT_EQ(point.currentX, 1);
}

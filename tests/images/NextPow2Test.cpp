/*
 * Checks NextPow2 and its clamped form, which caps the result at
 * g_runtime.EffectiveMaxTextureSize.
 */
#include "images/NextPow2.h"

#include <gtest/gtest.h>

#include "runtime/RuntimeValues.h"

TEST(NextPow2Test, SmallestPowerOfTwoAtLeastN) {
  const struct {
    int n, expected;
  } cases[] = {
      {0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {129, 256}, {256, 256}, {257, 512}, {1 << 30, 1 << 30},
  };
  for (const auto& c : cases) EXPECT_EQ(NextPow2(c.n), c.expected) << c.n;
}

TEST(NextPow2Test, ClampedNeverExceedsTheEffectiveMaximum) {
  const struct {
    int maximum, n, expected;
  } cases[] = {
      {256, 1000, 256}, {256, 100, 128}, {256, 256, 256}, {256, 257, 256}, {2048, 1000, 1024},
  };
  for (const auto& c : cases) {
    // The maximum is a global set before each call: with 256, 100 rounds up to 128, but 257 stays
    // at 256 instead of 512.
    g_runtime.EffectiveMaxTextureSize = c.maximum;
    EXPECT_EQ(NextPow2Clamped(c.n), c.expected) << c.maximum << " " << c.n;
  }
}

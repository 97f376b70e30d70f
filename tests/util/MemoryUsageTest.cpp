/*
 * Checks that GetMemoryUsage passes on the installed probe's figure above 4 GiB without cutting it
 * down.
 */
#include <gtest/gtest.h>

#include "platform/ProcessMemory.h"
#include "util/MemoryUsage.h"

TEST(MemoryUsage, MemoryUsageIsTheProbesSixtyFourBitFigure) {
  MemoryProbe previous = SetMemoryProbe([]() -> uint64_t { return (5ull << 30) + 7; });
  EXPECT_EQ(GetMemoryUsage(), (5ull << 30) + 7);
  SetMemoryProbe(previous);
}

/*
 * Checks the generator's fixed starting sequence and its range from 0 to PseudoRandomMax, and that
 * reseeding the process generator repeats what a new generator with the same seed draws.
 */
#include "util/PseudoRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(PseudoRandom& random, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Next());
  return values;
}

}  // namespace

TEST(PseudoRandom, UnseededStartsWithTheSameSequenceEveryRun) {
  PseudoRandom random;
  EXPECT_EQ(Draw(random, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(PseudoRandom, ValuesCoverTheWholeRangeAndNoMore) {
  PseudoRandom random(12345);
  int smallest = PseudoRandomMax, largest = 0;
  // 200,000 draws must reach both ends of the range and never go past either.
  for (int i = 0; i < 200000; ++i) {
    int value = random.Next();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, PseudoRandomMax);
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  EXPECT_EQ(smallest, 0);
  EXPECT_EQ(largest, PseudoRandomMax);
}

TEST(PseudoRandom, SeedingTheProcessGeneratorRepeatsItsSequence) {
  SeedRandom(7);
  std::vector<int> first;
  for (int i = 0; i < 4; ++i) first.push_back(Random());
  SeedRandom(7);
  for (int value : first) EXPECT_EQ(Random(), value);
  PseudoRandom own(7);
  EXPECT_EQ(Draw(own, 4), first);
  // Reseeds with 1 so that later tests do not carry on from seed 7.
  SeedRandom(1);
}

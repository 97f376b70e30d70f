#include "util/PseudoRandom.h"

namespace {

PseudoRandom g_random;

}  // namespace

// A linear congruential step; its low bits are poor, so the value is taken
// from bits 16 to 30 of the state.
int PseudoRandom::Next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & PseudoRandomMax);
}

int Random() { return g_random.Next(); }

void SeedRandom(uint32_t seed) { g_random.Seed(seed); }

#pragma once
// The millisecond clock that time-slices picture loading: a monotonic counter,
// which tests replace to make every step's budget run out where they want.

#include <cstdint>
#include <functional>

uint32_t LoadTicks();

// Replaces the clock; an empty function puts SDL's back.
void SetLoadClock(std::function<uint32_t()> clock);

// The budget of a decoder call that takes in everything at once.
constexpr uint32_t kWholeInputBudget = UINT32_MAX;

// Whether `budget` milliseconds have passed since `start`, compared unsigned,
// so that the counter wrapping round changes nothing. The whole budget never
// runs out and reads no clock: decoders run on worker threads too, and the
// clock is the main thread's (tests replace it).
inline bool LoadBudgetSpent(uint32_t start, uint32_t budget) {
  return budget != kWholeInputBudget && LoadTicks() - start >= budget;
}

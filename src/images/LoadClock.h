#pragma once
// The millisecond clock that time-slices picture loading: a monotonic counter,
// which tests replace to make every step's budget run out where they want.

#include <cstdint>
#include <functional>

uint32_t LoadTicks();

// Replaces the clock; an empty function puts SDL's back.
void SetLoadClock(std::function<uint32_t()> clock);

// Whether `budget` milliseconds have passed since `start`, compared unsigned,
// so that the counter wrapping round changes nothing.
inline bool LoadBudgetSpent(uint32_t start, uint32_t budget) { return LoadTicks() - start >= budget; }

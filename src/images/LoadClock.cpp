#include "images/LoadClock.h"

#include <chrono>

namespace {

std::function<uint32_t()>& Clock() {
  static std::function<uint32_t()> clock;
  return clock;
}

// Milliseconds like SDL's tick counter, but readable before SDL is started:
// decoders run in tools and tests that never open a window.
uint32_t MonotonicMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

uint32_t LoadTicks() { return Clock() ? Clock()() : MonotonicMilliseconds(); }

void SetLoadClock(std::function<uint32_t()> clock) { Clock() = std::move(clock); }

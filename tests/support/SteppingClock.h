#pragma once
// The load clock made to move one millisecond every time it is read, so that a
// budget of b milliseconds lets exactly b readings through, whatever the
// machine's speed. Puts the real clock back when it goes.

#include <cstdint>

#include "images/LoadClock.h"

class SteppingClock {
 public:
  SteppingClock() {
    SetLoadClock([this] { return ++now_; });
  }
  ~SteppingClock() { SetLoadClock({}); }
  SteppingClock(const SteppingClock&) = delete;
  SteppingClock& operator=(const SteppingClock&) = delete;

 private:
  uint32_t now_ = 0;
};

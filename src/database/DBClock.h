#pragma once
// Where the library takes the time from: wall-clock seconds for stored times
// and SDL's millisecond tick counter for viewing durations. Tests replace both.

#include <functional>

struct DBClock {
  std::function<int()> nowSeconds;
  std::function<unsigned()> ticks;

  static DBClock System();
};

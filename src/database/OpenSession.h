#pragma once
// A picture being looked at in the viewer, whose viewing time is written as
// one session row when it ends.

struct OpenSession {
  int fileId = 0;
  int startTime = 0;          // wall clock, seconds since 1970
  unsigned startTicks = 0;    // SDL ticks (ms); pushed later to leave time out
  int viewTime = 0;           // ms, set when the session ends
};

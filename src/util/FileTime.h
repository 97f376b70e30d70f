#pragma once
// File times and the library's times. Times are seconds since 1970 as the
// library stores them (signed 32-bit); file times count 100-nanosecond steps
// since 1601.

#include <cstdint>

// 1970-01-01 in file-time units, and one second.
constexpr uint64_t kFileTimeOf1970 = 116444736000000000ull;
constexpr int64_t kFileTimeUnitsPerSecond = 10000000;

// A broken-down UTC time. dayOfWeek counts from Sunday = 0.
struct SystemTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int dayOfWeek = 0;
  int day = 0;  // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int milliseconds = 0;
};

// Whole seconds since 1970, truncated toward zero; also stored in *time when
// it is given.
int TimeFromFileTime(uint64_t fileTime, int* time = nullptr);
bool TimeToSystemTime(int time, SystemTime* out);

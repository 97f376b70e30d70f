#include "util/FileTime.h"

#include <ctime>

int TimeFromFileTime(uint64_t fileTime, int* time) {
  // Unsigned subtraction wraps to the right signed value for times before 1970;
  // C++ division truncates toward zero as required.
  const int64_t units = static_cast<int64_t>(fileTime - kFileTimeOf1970);
  const int result = static_cast<int>(units / kFileTimeUnitsPerSecond);
  if (time) *time = result;
  return result;
}

bool TimeToSystemTime(int time, SystemTime* out) {
  const time_t seconds = time;
  struct tm broken;
  if (!gmtime_r(&seconds, &broken)) return false;
  out->year = broken.tm_year + 1900;
  out->month = broken.tm_mon + 1;
  out->dayOfWeek = broken.tm_wday;
  out->day = broken.tm_mday;
  out->hour = broken.tm_hour;
  out->minute = broken.tm_min;
  out->second = broken.tm_sec;
  out->milliseconds = 0;
  return true;
}

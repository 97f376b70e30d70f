/*
 * Checks the conversion of file times, in ticks of 10,000,000 a second where 116444736000000000 is
 * second zero, into signed seconds, and of seconds into UTC calendar parts.
 */
#include <gtest/gtest.h>

#include <climits>

#include "util/FileTime.h"

TEST(FileTime, TimeFromFileTimeTruncatesTowardZero) {
  struct Case {
    uint64_t fileTime;
    int time;
  } cases[] = {
      {116444736000000000ull, 0},
      {116444736010000000ull, 1},
      {116444735990000000ull, -1},
      {116444736009999999ull, 0},
      {116444735990000001ull, 0},
      {116444736000000000ull + 2147483647ull * 10000000ull, INT_MAX},
  };
  // Ticks between whole seconds are dropped toward zero on both sides, so 9,999,999 ticks before
  // zero gives 0, not -1.
  for (const Case& c : cases) {
    // The value starts at 12345, so the test sees that the result is also written through the
    // pointer.
    int stored = 12345;
    EXPECT_EQ(TimeFromFileTime(c.fileTime, &stored), c.time) << c.fileTime;
    EXPECT_EQ(stored, c.time) << c.fileTime;
  }
}

TEST(FileTime, TimeToSystemTimeGivesUtcParts) {
  struct Case {
    int time;
    SystemTime expected;
  } cases[] = {
      {0, {1970, 1, 4, 1, 0, 0, 0, 0}},             // a Thursday
      {-1, {1969, 12, 3, 31, 23, 59, 59, 0}},
      {951782400, {2000, 2, 2, 29, 0, 0, 0, 0}},    // leap day
      {INT_MAX, {2038, 1, 2, 19, 3, 14, 7, 0}},
      {INT_MIN, {1901, 12, 5, 13, 20, 45, 52, 0}},
  };
  for (const Case& c : cases) {
    SystemTime t;
    ASSERT_TRUE(TimeToSystemTime(c.time, &t));
    // All eight fields are compared as one vector, so a failure shows them together; day of week
    // counts Sunday as 0, which makes the Thursday 4.
    const SystemTime& e = c.expected;
    EXPECT_EQ(std::vector<int>({t.year, t.month, t.dayOfWeek, t.day, t.hour, t.minute, t.second, t.milliseconds}),
              std::vector<int>({e.year, e.month, e.dayOfWeek, e.day, e.hour, e.minute, e.second, e.milliseconds}))
        << c.time;
  }
}

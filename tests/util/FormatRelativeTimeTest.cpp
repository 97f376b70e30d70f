#include <gtest/gtest.h>

#include <clocale>

#include "platform/MessageBox.h"
#include "util/FormatRelativeTime.h"
#include "util/TextConversion.h"

// Tests run with TZ=UTC and the C.UTF-8 locale, whose names are English.
TEST(FormatRelativeTime, ChoosesThePictureByAge) {
  std::setlocale(LC_TIME, "");
  const int64_t now = 1700000000;  // Tuesday, November 14, 2023 22:13:20
  const int day = 86400;
  struct Case {
    int64_t time;
    const char* text;
  } cases[] = {
      {now, "22:13"},
      {now - 22 * 3600, "00:13"},                  // earlier today
      {now - 23 * 3600, "Monday 23:13"},           // yesterday, less than a day ago
      {now - 3 * day, "Saturday 22:13"},
      {now - 518399, "Wednesday 22:13"},           // just under six days
      {now - 518400, "November 8"},                // six days
      {now + 2 * day, "Thursday 22:13"},           // the future
      {now - 100 * day, "August 6"},
      {now - 31103999, "November 19"},             // the last second of "month and day"
      {now - 31104000, "November 19, 2022"},
      {now - 400 * day, "October 10, 2022"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf16ToUtf8(FormatRelativeTime(static_cast<int>(c.time), now)), c.text) << c.time;
}

TEST(FormatRelativeTime, UsesLocalTime) {
  setenv("TZ", "LOC-13", 1);  // 13 hours ahead of UTC, needing no zone files
  tzset();
  const int64_t now = 1700000000;       // Wednesday 11:13 there
  EXPECT_EQ(Utf16ToUtf8(FormatRelativeTime(static_cast<int>(now - 12 * 3600), now)), "Tuesday 23:13");
  EXPECT_EQ(Utf16ToUtf8(FormatRelativeTime(static_cast<int>(now - 11 * 3600), now)), "00:13");
  setenv("TZ", "UTC", 1);
  tzset();
}

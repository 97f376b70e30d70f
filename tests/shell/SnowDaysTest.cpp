#include <gtest/gtest.h>

#include "shell/SnowDays.h"

TEST(SnowDays, ChristmasEveAndDayOnly) {
  const struct {
    int month, day;  // tm_mon counts from 0
    bool snow;
  } cases[] = {{11, 23, false}, {11, 24, true}, {11, 25, true}, {11, 26, false},
               {10, 24, false}, {0, 25, false}, {11, 31, false}};
  for (const auto& c : cases) {
    std::tm date = {};
    date.tm_mon = c.month;
    date.tm_mday = c.day;
    EXPECT_EQ(IsSnowDay(date), c.snow) << c.month << "/" << c.day;
  }
}

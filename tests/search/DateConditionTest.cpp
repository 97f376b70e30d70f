/*
 * Checks DateCondition, which turns a date word or a typed date into a "between from and to" span
 * of seconds, measured against a clock passed in as now. Each case compares the returned text with
 * Range of the expected bounds. An empty expected text marks input that gives no condition.
 * ZoneScope sets TZ for one test so that local midnights follow that zone, and it puts the zone
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "SearchFixture.h"
#include "search/DateCondition.h"
#include "support/ScopedEnvironment.h"
#include "util/TextConversion.h"

namespace {

// Seconds in a day; a one-day span runs from its start to start + kDay.
constexpr long kDay = 86400;
constexpr long kDec25 = 1293235200;  // 2010-12-25 00:00 UTC

// Builds the exact text DateCondition is expected to return, with both bounds in whole seconds.
std::string Range(long from, long to) {
  return "between " + std::to_string(from) + " and " + std::to_string(to);
}

struct DateCase {
  const char16_t* word;
  std::string expected;
};

// The time zone of one test, put back after it.
class ZoneScope {
 public:
  // tzset runs after TZ is set so the C library rereads the zone before the test makes its calls.
  explicit ZoneScope(const char* zone) { variable_.emplace("TZ", zone), tzset(); }
  // The optional is reset before tzset, so the earlier TZ is back in place when tzset reads it
  // again.
  ~ZoneScope() {
    variable_.reset();
    tzset();
  }

 private:
  std::optional<ScopedEnvironmentVariable> variable_;
};

}  // namespace

TEST(DateConditionTest, WordsAndTypedDatesGiveTheirSpansInUtc) {
  // today is kSearchNow less 43200 seconds, which is midnight of Wednesday 15 December. monday is
  // two days earlier. december is kDec25 less 24 days, 1 December. year2011 is kDec25 plus 7 days,
  // and year2010 is year2011 less 365 days.
  const long today = 1292371200, monday = today - 2 * kDay, december = 1291161600,
             year2010 = 1262304000, year2011 = 1293840000;
  // Last month is taken as 30 days and last year as 365. February 31 rolls over to 1267574400,
  // which is 61 days after year2010 (3 March). A year of 0, or no year, gives 2010. Words are
  // case-sensitive. Text after a full date is ignored.
  const DateCase cases[] = {
      {u"today", Range(today, kSearchNow)},
      {u"yesterday", Range(today - kDay, today)},
      {u"thisweek", Range(monday, kSearchNow)},
      {u"lastweek", Range(monday - 7 * kDay, monday)},
      {u"thismonth", Range(december, kSearchNow)},
      {u"lastmonth", Range(december - 30 * kDay, december)},
      {u"thisyear", Range(year2010, kSearchNow)},
      {u"lastyear", Range(year2010 - 365 * kDay, year2010)},
      {u"25.12.2010", Range(kDec25, kDec25 + kDay)},
      {u"12/25/2010", Range(kDec25, kDec25 + kDay)},
      {u"2010-12-25", Range(kDec25, kDec25 + kDay)},
      {u"2010/25/12", Range(kDec25, kDec25 + kDay)},
      {u"25.12.0", Range(kDec25, kDec25 + kDay)},
      {u"31.2.2010", Range(1267574400, 1267574400 + kDay)},
      {u"25.12.2010xyz", Range(kDec25, kDec25 + kDay)},
      {u"12.2010", Range(december, year2011)},
      {u"2010-12", Range(december, year2011)},
      {u"25.12", Range(kDec25, kDec25 + kDay)},
      {u"12/25", Range(kDec25, kDec25 + kDay)},
      {u"2010", Range(year2010, year2011)},
      {u"2010-", Range(year2010, year2011)},
      {u"25-12/2010", ""},
      {u"12:30", ""},
      {u"1900", ""},
      {u"5", ""},
      {u"Today", ""},
      {u"TODAY", ""},
      {u"", ""},
      {u"soon", ""},
      {u"99999999999", ""},
      {u"1.1.99999999999", ""},
  };
  for (const DateCase& c : cases)
    EXPECT_EQ(DateCondition(c.word, kSearchNow), c.expected) << Utf16ToUtf8(c.word);
}

TEST(DateConditionTest, OnASundayTheWeekBeganSixDaysBefore) {
  const long sunday = 1292760000;  // 2010-12-19 12:00 UTC
  // sunday less 1292198400 is 561600 seconds, six and a half days back to Monday 13 December 00:00
  // UTC. The span ends at the given now.
  EXPECT_EQ(DateCondition(u"thisweek", sunday), Range(1292198400, sunday));
}

TEST(DateConditionTest, ASummerDateAskedInWinterStartsAtLocalMidnight) {
  ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  // 4 July 2010 00:00 CEST is 3 July 22:00 UTC.
  const long july4 = 1278194400;
  EXPECT_EQ(DateCondition(u"4.7.2010", kSearchNow), Range(july4, july4 + kDay));
  // The month 7.2010 starts at 1 July local midnight (22:00 UTC on 30 June) and runs 2678400
  // seconds, that is 31 days, to 1 August local midnight.
  EXPECT_EQ(DateCondition(u"7.2010", kSearchNow), Range(1277935200, 1280613600));
  // Winter dates keep their own offset: 25 December 00:00 CET.
  EXPECT_EQ(DateCondition(u"25.12.2010", kSearchNow), Range(kDec25 - 3600, kDec25 - 3600 + kDay));
}

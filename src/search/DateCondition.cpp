/*
 * Turns a date word into a span of local-time seconds. Keyword tries the fixed words first. When
 * it gives no span, TypedDate reads up to three numbers split by '-', '.' or '/' through
 * ReadFields and ReadDecimal, and guesses which one is the day, the month and the year. Every
 * boundary is a local midnight that LocalMidnight makes from a copy of the current broken-down
 * time, so mktime rolls day 0 or month 12 into the neighbouring month or year. Any failure along
 * the way ends as an empty string.
 */
#include "search/DateCondition.h"

#include <climits>
#include <cstdio>
#include <utility>

#include "search/DecimalField.h"

namespace {

constexpr long kDay = 86400;

struct Span {
  bool valid;
  long from;
  long to;
};

// Fields outside their range roll over as mktime rolls them; the C library
// decides daylight saving for the day itself, so a summer date keeps its
// midnight when asked in winter. An instant mktime cannot make is no date.
bool LocalMidnight(const tm& now, long day, long month, long year, long* out) {
  // Checked before the int casts below, so a year such as 3000000000 yields false instead of a
  // truncated field.
  for (long field : {day, month, year - 1900})
    if (field < INT_MIN || field > INT_MAX) return false;
  tm moment = now;
  moment.tm_sec = moment.tm_min = moment.tm_hour = 0;
  moment.tm_mday = static_cast<int>(day);
  moment.tm_mon = static_cast<int>(month);
  moment.tm_year = static_cast<int>(year - 1900);
  moment.tm_isdst = -1;
  time_t seconds = mktime(&moment);
  if (seconds == static_cast<time_t>(-1)) return false;
  *out = static_cast<long>(seconds);
  return true;
}

Span Between(bool valid, long from, long to) { return valid ? Span{true, from, to} : Span{false, 0, 0}; }

Span Keyword(const std::u16string& word, const tm& local, time_t now) {
  const long today = local.tm_mday, month = local.tm_mon, year = local.tm_year + 1900L;
  long start = 0;
  if (word == u"today" || word == u"yesterday") {
    bool ok = LocalMidnight(local, today, month, year, &start);
    return word == u"today" ? Between(ok, start, now) : Between(ok, start - kDay, start);
  }
  if (word == u"thisweek" || word == u"lastweek") {
    // Days since Monday: Sunday (0) gives 6 and Wednesday (3) gives 2; a Monday that falls before
    // the 1st becomes day 0 or below, which mktime moves into the previous month.
    long back = local.tm_wday == 0 ? 6 : local.tm_wday - 1;
    bool ok = LocalMidnight(local, today - back, month, year, &start);
    return word == u"thisweek" ? Between(ok, start, now) : Between(ok, start - 7 * kDay, start);
  }
  if (word == u"thismonth" || word == u"lastmonth") {
    bool ok = LocalMidnight(local, 1, month, year, &start);
    // lastmonth and lastyear reach back a fixed 30 or 365 days from the first of this month or
    // this year.
    return word == u"thismonth" ? Between(ok, start, now) : Between(ok, start - 30 * kDay, start);
  }
  if (word == u"thisyear" || word == u"lastyear") {
    bool ok = LocalMidnight(local, 1, 0, year, &start);
    return word == u"thisyear" ? Between(ok, start, now) : Between(ok, start - 365 * kDay, start);
  }
  return Span{false, 0, 0};
}

bool IsDateSeparator(char16_t c) { return c == u'-' || c == u'.' || c == u'/'; }

// "%d%c%d%c%d" as scanf reads it: the count of fields read before the first
// that fails. A number too large for an int ends the word as unrecognised.
int ReadFields(const std::u16string& word, int numbers[3], char16_t separators[2], bool* tooLarge) {
  size_t pos = 0;
  int fields = 0;
  for (int k = 0; k < 3; ++k) {
    DecimalRead read = ReadDecimal(word, pos, numbers[k]);
    if (read == DecimalRead::TooLarge) *tooLarge = true;
    if (read != DecimalRead::Read) return fields;
    ++fields;
    if (k == 2 || pos >= word.size()) return fields;
    separators[k] = word[pos++];
    ++fields;
  }
  return fields;
}

Span TypedDate(const std::u16string& word, const tm& local) {
  int n[3] = {0, 0, 0};
  char16_t separators[2] = {0, 0};
  bool tooLarge = false;
  int fields = ReadFields(word, n, separators, &tooLarge);
  if (tooLarge) return Span{false, 0, 0};
  long start = 0, end = 0;
  // Three numbers and two equal separators. For "2010-12-25", b = 12 stays and a = 2010 > 31 swaps
  // with c, giving day 25, month 12, year 2010; "12/25/2010" swaps a and b on the first test. A
  // year of 0 means the current year.
  if (fields == 5) {
    if (separators[0] != separators[1] || !IsDateSeparator(separators[0])) return Span{false, 0, 0};
    long a = n[0], b = n[1], c = n[2];
    if (b > 12) std::swap(a, b);
    if (a > 31) std::swap(a, c);
    if (b > 1900) std::swap(b, c);
    if (b > 12) std::swap(a, b);
    long year = c == 0 ? local.tm_year + 1900L : c;
    bool ok = LocalMidnight(local, a, b - 1, year, &start);
    return Between(ok, start, start + kDay);
  }
  // Two numbers after a separator. For "12.2010", b > 1900, so the span runs from 1 December 2010
  // to month 12, which mktime rolls to 1 January 2011; "25.12" is that day of the current year.
  if (fields >= 3) {
    if (!IsDateSeparator(separators[0])) return Span{false, 0, 0};
    long a = n[0], b = n[1];
    if (a > 1900 || b > 1900) {
      long year = a > b ? a : b, month = a > b ? b : a;
      bool ok = LocalMidnight(local, 1, month - 1, year, &start) &&
                LocalMidnight(local, 1, month, year, &end);
      return Between(ok, start, end);
    }
    if (b > 12) std::swap(a, b);
    bool ok = LocalMidnight(local, a, b - 1, local.tm_year + 1900L, &start);
    return Between(ok, start, start + kDay);
  }
  // A first number above 1900 with no second one is the whole year, from 1 January to 1 January of
  // the next year.
  if (fields >= 1 && n[0] > 1900) {
    bool ok = LocalMidnight(local, 1, 0, n[0], &start) && LocalMidnight(local, 1, 0, n[0] + 1L, &end);
    return Between(ok, start, end);
  }
  return Span{false, 0, 0};
}

}  // namespace

std::string DateCondition(const std::u16string& word, time_t now) {
  tm local;
  if (!localtime_r(&now, &local)) return std::string();
  Span span = Keyword(word, local, now);
  if (!span.valid) span = TypedDate(word, local);
  if (!span.valid) return std::string();
  char text[64];
  std::snprintf(text, sizeof text, "between %ld and %ld", span.from, span.to);
  return text;
}

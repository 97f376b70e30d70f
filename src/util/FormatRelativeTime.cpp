/*
 * Picks one of four strftime pictures from whether then and now share a local day and from the age
 * in seconds, then turns the result into UTF-16; the one-argument form uses the system clock.
 */
#include "util/FormatRelativeTime.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/MessageBox.h"
#include "util/TextConversion.h"

namespace {

// 6 × 86400 seconds; the next, 360 × 86400 − 1, is the last age still shown without a year.
const int64_t kSixDays = 518400;
const int64_t kUnder360Days = 31103999;

// strftime in the user's LC_TIME; false when it fails or writes nothing.
bool FormatLocal(const char* picture, const struct tm& local, std::u16string* out) {
  char buffer[500];
  // Cleared so that, after a failure, the caller reads only an errno set during this call.
  errno = 0;
  const size_t length = strftime(buffer, sizeof buffer, picture, &local);
  if (length == 0) return false;
  *out = Utf8ToUtf16(std::string(buffer, length));
  return true;
}

}  // namespace

std::u16string FormatRelativeTime(int time) { return FormatRelativeTime(time, std::time(nullptr)); }

std::u16string FormatRelativeTime(int time, int64_t now) {
  const time_t then = time;
  const time_t current = static_cast<time_t>(now);
  struct tm thenLocal, nowLocal;
  if (!localtime_r(&then, &thenLocal) || !localtime_r(&current, &nowLocal)) return std::u16string();

  std::u16string text;
  const bool sameDay = thenLocal.tm_year == nowLocal.tm_year && thenLocal.tm_mon == nowLocal.tm_mon &&
                       thenLocal.tm_mday == nowLocal.tm_mday;
  // Negative for a future time, which then falls into the weekday branch.
  const int64_t age = now - time;
  if (sameDay) {
    FormatLocal("%H:%M", thenLocal, &text);
  } else if (age < kSixDays) {
    FormatLocal("%A %H:%M", thenLocal, &text);
  } else if (!FormatLocal(age <= kUnder360Days ? "%B %-d" : "%B %-d, %Y", thenLocal, &text)) {
    const int error = errno;
    ShowMessageBox("Error", error ? std::strerror(error) : "The date could not be formatted.", MessageBoxOk);
  }
  return text;
}

#pragma once
// Dates told the way a person would say them, relative to now.

#include <cstdint>
#include <string>

// A short local date text for a time (seconds since 1970) as seen from now:
// the time of day for today, weekday and time for the last six days (and the
// future), month and day within 360 days, else month, day and year.
std::u16string FormatRelativeTime(int time);
std::u16string FormatRelativeTime(int time, int64_t now);

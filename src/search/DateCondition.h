#pragma once
// The time span a date word of a search stands for ("today", "lastweek",
// "25.12.2010", "12.2010", "2010" ...), in local time.

#include <ctime>
#include <string>

// "between <first> and <last>" in seconds since 1970, or "" when the word is
// not recognised (also for numbers too large to be a date). now is the
// current time, which the library takes from its clock.
std::string DateCondition(const std::u16string& word, time_t now);

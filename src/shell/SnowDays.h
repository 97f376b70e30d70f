#pragma once
// Snow falls for the whole run when the program starts on Christmas Eve or
// Christmas Day (local date), even past midnight.

#include <ctime>

bool IsSnowDay(const std::tm& localDate);

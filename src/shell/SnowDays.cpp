/*
 * True on December 24 and 25; tm_mon counts from zero, so 11 is December.
 */
#include "shell/SnowDays.h"

bool IsSnowDay(const std::tm& localDate) {
  return localDate.tm_mon == 11 && (localDate.tm_mday == 24 || localDate.tm_mday == 25);
}

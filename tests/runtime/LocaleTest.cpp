#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <string>

#include "runtime/ShellGlobals.h"

// The shell globals set the locale before main: UTF-8 character types, the
// C number format.
TEST(Locale, SetBeforeMain) {
  ASSERT_NE(g_backgroundMutex, nullptr);  // links the shell globals into this program
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "C.UTF-8");
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
  EXPECT_EQ(std::towlower(0xC4), 0xE4u);  // Ä
}

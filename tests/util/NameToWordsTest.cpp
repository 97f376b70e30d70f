/*
 * Checks NameToWords, which turns a file name into words padded with spaces, and FileNameToWords,
 * its form that cuts the extension.
 */
#include <gtest/gtest.h>

#include "util/NameToWords.h"

TEST(NameToWords, SplitsAtCapitalsAndNonLetters) {
  struct Case {
    std::u16string name;
    bool cutExtension;
    std::u16string words;
  } cases[] = {
      {u"HolidayPhoto_2007.jpg", true, u" Holiday Photo  "},
      {u"HolidayPhoto_2007.jpg", false, u" Holiday Photo jpg "},
      {u"camelCase", false, u" camel Case "},
      {u"ABCdef", false, u" ABCdef "},
      {u"my.holiday.jpg", true, u" my holiday "},  // only the last extension goes
      {u"noextension", true, u" noextension "},
      {u"2007-12-24", false, u"   "},
      {u"_a", false, u"  a "},
      {u"Zoë Straße", false, u" Zo Stra e "},  // letters outside ASCII are non-letters
      {u"", false, u"  "},
  };
  // A word starts at each capital that follows a lower-case letter, each run of non-letters
  // becomes one space, and one space pads each end, so "2007-12-24" gives three spaces.
  for (const auto& c : cases) EXPECT_EQ(NameToWords(c.name, false, c.cutExtension), c.words);
}

TEST(NameToWords, CompactKeepsTheLettersAlone) {
  // Compact mode drops every non-letter and adds no padding.
  EXPECT_EQ(NameToWords(u"HolidayPhoto_2007.jpg", true, true), u"HolidayPhoto");
  EXPECT_EQ(NameToWords(u"a b-c", true, false), u"abc");
  EXPECT_EQ(NameToWords(u"", true, false), u"");
}

TEST(NameToWords, FileNameToWordsCutsTheExtension) {
  EXPECT_EQ(FileNameToWords(u"HolidayPhoto_2007.jpg", false), u" Holiday Photo  ");
  EXPECT_EQ(FileNameToWords(u"HolidayPhoto_2007.jpg", true), u"HolidayPhoto");
}

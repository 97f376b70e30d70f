#include <gtest/gtest.h>

#include "util/TextConversion.h"

TEST(TextConversion, WellFormedTextRoundTrips) {
  struct Case {
    std::u16string wide;
    std::string narrow;
  } cases[] = {
      {u"", ""},
      {u"\u00C4", "\xC3\x84"},
      {u"\u20AC", "\xE2\x82\xAC"},
      {u"\xD834\xDD1E", "\xF0\x9D\x84\x9E"},
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.wide), c.narrow);
    EXPECT_EQ(Utf8ToUtf16(c.narrow), c.wide);
  }
}

TEST(TextConversion, IllFormedWideTextStopsWithoutReplacement) {
  EXPECT_EQ(Utf16ToUtf8(u"ab\xD834"), "ab");              // lone high surrogate at the end
  EXPECT_EQ(Utf16ToUtf8(u"ab\xD834x"), "ab");             // high surrogate without a low one
  EXPECT_EQ(Utf16ToUtf8(u"a\xDD1E" u"b"), "a");           // low surrogate on its own
  EXPECT_EQ(Utf16ToUtf8(u"ab\xD834") + "x", "abx");       // the result ends where it stopped
}

TEST(TextConversion, IllFormedNarrowTextStopsWithoutReplacement) {
  struct Case {
    std::string narrow;
    std::u16string wide;
  } cases[] = {
      {"caf\xE9", u"caf"},                 // Latin-1, not UTF-8
      {"\xC0\x80", u""},                   // overlong zero
      {"a\xE0\x80\x80", u"a"},             // overlong three-byte form
      {"a\xED\xA0\x80", u"a"},             // encoded surrogate
      {"a\xF4\x90\x80\x80", u"a"},         // above U+10FFFF
      {"a\xF8\x88\x80\x80\x80", u"a"},     // five-byte form
      {"a\xE2\x82", u"a"},                 // runs past the end
      {"a\x80", u"a"},                     // stray continuation byte
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.narrow), c.wide) << c.narrow;
  EXPECT_EQ(Utf8ToUtf16("caf\xE9") + u"!", u"caf!");
}

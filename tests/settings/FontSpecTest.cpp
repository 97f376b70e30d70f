/*
 * Tests FontSpec, which parses text of the form size,face index,"file", and FontText, which writes
 * that form. Malformed text must show a warning box naming the text and must throw CExp.
 */
#include <gtest/gtest.h>

#include "settings/FontSpec.h"
#include "support/MessageBoxLog.h"
#include "util/Exceptions.h"

TEST(FontSpec, ParsesTheFontTextForm) {
  struct Case {
    std::u16string text;
    int size;
    int faceIndex;
    std::u16string file;
  } cases[] = {
      {u"24,0,\"verdana.ttf\"", 24, 0, u"verdana.ttf"},
      {u"18,1,\"My Face.ttf\"", 18, 1, u"My Face.ttf"},
      {u" \t18, 2,\"a\"", 18, 2, u"a"},                   // white space before each number
      {u"-5,+3,\"a\"", -5, 3, u"a"},
      {u"12,0,\"open", 12, 0, u"open"},                   // no closing quote: to the end
      {u"12,0,\"a.ttf\" and more", 12, 0, u"a.ttf"},      // nothing after it is checked
      {u"12,0,\"\u00C9cole \U0001F600.ttf\"", 12, 0, u"\u00C9cole \U0001F600.ttf"},
      {u"12,0,\"" + std::u16string(260, u'n') + u"\"", 12, 0, std::u16string(250, u'n')},
  };
  // The last case shows a 260-character file name cut to 250.
  for (const Case& c : cases) {
    FontSpec font(c.text);
    EXPECT_EQ(font.size, c.size);
    EXPECT_EQ(font.faceIndex, c.faceIndex);
    EXPECT_EQ(font.file, c.file);
  }
}

TEST(FontSpec, AMalformedTextShowsItAndThrows) {
  // The malformed texts are: an empty text, an empty file name, a space before a comma or a quote,
  // a missing comma, a non-number, an empty face index, an unquoted name, and a size beyond int.
  const std::u16string texts[] = {
      u"",        u"18,1,\"\"",           u"18 ,1,\"a\"",  u"18,1, \"a\"", u"18,1\"a\"",
      u"x,1,\"a\"", u"18,,\"a\"",         u"18,1,a",       u"99999999999,0,\"a\"",
  };
  for (const std::u16string& text : texts) {
    // A fresh log for each text, so each check sees only its own box. The char-by-char copy into
    // std::string suits these ASCII-only texts.
    MessageBoxLog log;
    EXPECT_THROW(FontSpec{text}, CExp);
    EXPECT_EQ(log.Text(), WarningBoxLine("Font init " + std::string(text.begin(), text.end())));
  }
}

TEST(FontSpec, TextFormRoundTrips) {
  EXPECT_EQ(FontText(u"verdana.ttf", 24, 0), u"24,0,\"verdana.ttf\"");
  EXPECT_EQ(FontText(u"a b.ttf", -1, 2), u"-1,2,\"a b.ttf\"");
  // A non-ASCII name survives being written and read back.
  FontSpec font(FontText(u"\u00E9.ttf", 9, 3));
  EXPECT_EQ(font.file, u"\u00E9.ttf");
  EXPECT_EQ(font.size, 9);
  EXPECT_EQ(font.faceIndex, 3);
}

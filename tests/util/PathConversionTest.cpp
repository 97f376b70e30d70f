/*
 * Checks the conversion of whole paths between UTF-16 and UTF-8 in both directions.
 */
#include <gtest/gtest.h>

#include "util/PathConversion.h"

TEST(PathConversion, ConvertsWholePathsOnly) {
  struct Case {
    std::u16string wide;
    std::string utf8;
    bool ok;
  } cases[] = {
      {u"/Bilder/\u00C4\u20AC\xD834\xDD1E.jpg", "/Bilder/\xC3\x84\xE2\x82\xAC\xF0\x9D\x84\x9E.jpg", true},
      {u"", "", true},
      {u"/a\xD800", "/a\xED\xA0\x80", false},                         // a lone surrogate either way
      {std::u16string(u"/a\0b", 4), std::string("/a\0b", 4), false},  // a zero would end the path
  };
  for (const auto& c : cases) {
    // Both outputs start as "unchanged", so a failed conversion is seen to leave them alone, while
    // a successful one replaces them.
    std::string utf8 = "unchanged";
    std::u16string wide = u"unchanged";
    EXPECT_EQ(WidePathToUtf8(c.wide, &utf8), c.ok);
    EXPECT_EQ(Utf8PathToWide(c.utf8, &wide), c.ok);
    if (c.ok) {
      EXPECT_EQ(utf8, c.utf8);
      EXPECT_EQ(wide, c.wide);
    } else {
      EXPECT_EQ(utf8, "unchanged");
      EXPECT_EQ(wide, u"unchanged");
    }
  }
  std::u16string wide;
  // A byte that cannot start any UTF-8 sequence fails as well.
  EXPECT_FALSE(Utf8PathToWide("/bad\xFF.jpg", &wide));
}

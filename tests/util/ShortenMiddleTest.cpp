/*
 * Checks that ShortenMiddle fits UTF-16 text into at most k units by keeping its start and end
 * around "..." and leaving the text as it is for some k. It also checks that no cut splits a
 * surrogate pair.
 */
#include <gtest/gtest.h>

#include "platform/TextCodec.h"
#include "util/ShortenMiddle.h"

TEST(ShortenMiddle, PutsDotsInTheMiddle) {
  const std::u16string text = u"abcdefghijklmnopqrst";  // 20 characters
  struct Case {
    int k;
    std::u16string result;
  } cases[] = {
      {10, u"abc...qrst"},
      {11, u"abc...qrst"},
      {12, u"abcd...pqrst"},
      {23, text},
      {100, text},
      {22, u"abcdefghi...klmnopqrst"},  // longer than the text itself
      {4, u"...t"},
      {3, u"..."},
      {2, text},
      {-1, text},
  };
  // With k 10, seven units remain after the dots: the tail takes four ("qrst") and the head three
  // ("abc").
  for (const auto& c : cases) EXPECT_EQ(ShortenMiddle(text, c.k), c.result) << c.k;
  EXPECT_EQ(ShortenMiddle(u"", 3), u"");
}

// Characters above U+FFFF take two units: no cut parts them, whatever k is.
TEST(ShortenMiddle, KeepsSurrogatePairsWhole) {
  std::u16string text;
  // Pairs go wherever i % 3 is nonzero: a, P, P, a, P, P, a, P, P, a.
  for (int i = 0; i < 10; ++i) text += i % 3 ? u"\U0001D4B3" : u"a";  // 16 units
  const std::u16string pair = u"\U0001D4B3";
  // With k 8, five units remain; a two-unit head would end inside the first pair, so the head
  // keeps only "a".
  EXPECT_EQ(ShortenMiddle(text, 8), u"a..." + pair + u"a") << "the head gives up half a pair";
  EXPECT_EQ(ShortenMiddle(text, 10), u"a" + pair + u"..." + pair + u"a") << "so does the tail";
  for (int k = 3; k < 22; ++k) {
    const std::u16string shown = ShortenMiddle(text, k);
    EXPECT_LE(shown.size(), static_cast<size_t>(k)) << k;
    for (size_t i = 0; i < shown.size(); ++i) {
      const bool high = IsHighSurrogate(shown[i]), low = IsLowSurrogate(shown[i]);
      // Every high surrogate must be followed by a low one, and every low one preceded by a high
      // one.
      EXPECT_FALSE(high && !(i + 1 < shown.size() && IsLowSurrogate(shown[i + 1]))) << k;
      EXPECT_FALSE(low && !(i > 0 && IsHighSurrogate(shown[i - 1]))) << k;
    }
  }
}

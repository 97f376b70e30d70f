#include <gtest/gtest.h>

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
  for (const auto& c : cases) EXPECT_EQ(ShortenMiddle(text, c.k), c.result) << c.k;
  EXPECT_EQ(ShortenMiddle(u"", 3), u"");
}

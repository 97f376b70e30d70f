#include <gtest/gtest.h>

#include "util/EditDistance.h"

TEST(EditDistance, CountsEditsOfTheCountedParts) {
  struct Case {
    std::u16string a, b;
    int limit;
    int distance;
  } cases[] = {
      {u"kitten", u"sitting", -1, 3},
      {u"sitting", u"kitten", -1, 3},
      {u"ABC", u"abc", -1, 0},
      {u"abcdef", u"abcxyz", 3, 0},
      {u"abcdef", u"abcxyz", 4, 1},
      {u"abcdef", u"abcxyz", -7, 3},  // any negative limit means whole texts
      {u"abc", u"abcdef", 100, 3},
      {u"flaw", u"lawn", -1, 2},
      {u"a", u"b", -1, 1},
      {u"", u"abc", -1, -1},
      {u"abc", u"", -1, -1},
      {u"abc", u"abc", 0, -1},  // nothing counted
      {u"\u00C4", u"\u00E4", -1, 1},  // only A-Z fold
      {u"[", u"{", -1, 1},            // nor do the characters beside them
  };
  for (const auto& c : cases) EXPECT_EQ(EditDistance(c.a, c.b, c.limit), c.distance);
}

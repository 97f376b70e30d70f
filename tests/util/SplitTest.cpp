#include <gtest/gtest.h>

#include "util/Split.h"

namespace {

using Pieces = std::vector<std::u16string>;

struct Case {
  std::u16string text;
  Pieces pieces;
};

}  // namespace

TEST(Split, WithoutQuoteKeepsOnlyNonEmptyPieces) {
  const Case cases[] = {
      {u"a,b,,c,", {u"a", u"b", u"c"}},
      {u"a", {u"a"}},
      {u"", {}},
      {u",,", {}},
      {u"a,bb,c", {u"a", u"bb", u"c"}},
      {u",\"x,y\"", {u"\"x", u"y\""}},  // quotes are ordinary characters here
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text, u','), c.pieces);
  EXPECT_EQ(Split(u"line one\nline two\n", u'\n'), (Pieces{u"line one", u"line two"}));
}

TEST(Split, SearchTextsMarkQuotedPhrases) {
  const Case cases[] = {
      {u"red \"big dog\" x", {u"red", u"@big dog", u"x"}},
      {u"ab\"c d\"e", {u"ab@c de"}},  // a quote in mid-piece puts the mark there
      {u"a \"\" b", {u"a", u"@", u"b"}},
      {u"a \"b c", {u"a", u"@b c"}},  // an unclosed quote runs to the end
      {u"  a   b  ", {u"a", u"b"}},
      {u"\"a\"\"b\"", {u"@a@b"}},
      {u"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text, u' ', u'"', u'@'), c.pieces);
}

TEST(Split, QuotesWithoutMarkVanish) {
  const Case cases[] = {
      {u"a,\"b,c\",d", {u"a", u"b,c", u"d"}},
      {u"\"\",x", {u"x"}},  // an empty pair gives nothing without a mark
      {u"x\"\"", {u"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text, u',', u'"'), c.pieces);
}

TEST(TrimBlanks, CutsOnlyBlanksAtTheEnds) {
  EXPECT_EQ(TrimBlanks(u"  sky tree "), u"sky tree");
  EXPECT_EQ(TrimBlanks(u"   "), u"");
  EXPECT_EQ(TrimBlanks(u"\tsky\n"), u"\tsky\n");
}

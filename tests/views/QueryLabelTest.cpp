// The labels stored searches are named by, and how a stored path is opened
// again: each label split as typed text gives its terms back, and its prefix
// chooses the search that runs them.

#include <gtest/gtest.h>

#include "util/Split.h"
#include "util/TextConversion.h"
#include "views/QueryLabel.h"
#include "views/StoredPathRoute.h"

namespace {

using Terms = std::vector<std::u16string>;

Terms SplitLabel(const std::u16string& label) { return Split(label.substr(6), u' ', u'"', u'@'); }

std::string Joined(const Terms& terms) {
  std::string text;
  for (const std::u16string& term : terms) text += "[" + Utf16ToUtf8(term) + "]";
  return text;
}

}  // namespace

TEST(QueryLabelTest, LabelsNameHowTheSearchRanAndSplitBackIntoItsTerms) {
  enum Made { Fast, Deep, TagsOnly, TagsOnlyFast, Index, IndexWithWords };
  const struct {
    Made made;
    Terms terms;
    std::u16string label;
    Terms back;  // empty: the terms themselves
  } cases[] = {
      {Fast, {u"dog", u"-cat", u"@new york"}, u"fast: dog -cat \"new york\"", {}},
      {Deep, {u"dog", u"-cat", u"@new york"}, u"deep: dog -cat \"new york\"", {}},
      {TagsOnly, {u"dog", u"-cat", u"@new york"}, u"tags: dog -cat \"new york\"", {}},
      {TagsOnlyFast, {u"dog"}, u"tags: dog", {}},
      {Fast, {u"-@a b"}, u"fast: -\"a b\"", {}},
      {Deep, {u"path:@/my pictures", u"-tag:@big dog"}, u"deep: path:\"/my pictures\" -tag:\"big dog\"", {}},
      {Fast, {u"tag:@big dog"}, u"fast: tag:\"big dog\"", {}},
      // A term with a blank but no mark, as the command line gives it.
      {Deep, {u"big red"}, u"deep: \"big red\"", {u"@big red"}},
      {Fast, {u"~@blue sky"}, u"fast: \"~@blue sky\"", {u"@~@blue sky"}},
      {Index, {u"~@blue sky"}, u"tags: ~\"blue sky\"", {}},
      {IndexWithWords, {u"~@blue sky", u"cat"}, u"fast: ~\"blue sky\" cat", {}},
      // Short forms are written as they stand.
      {Fast, {u"@", u"path:@", u"tag:@", u"-"}, u"fast: @ path:@ tag:@ -", {}},
      {Index, {u"@", u"~@", u"-x"}, u"tags: @ ~@ -x", {}},
      // A blank term is searched as an empty one, which the label cannot keep.
      {Fast, {u"dog", u""}, u"fast: dog ", {u"dog"}},
      // The double-clicked row of the tag list.
      {Index, {u"@sunset"}, u"tags: \"sunset\"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.label));
    std::u16string label;
    switch (c.made) {
      case Fast: label = QueryLabel(c.terms, false, false); break;
      case Deep: label = QueryLabel(c.terms, false, true); break;
      case TagsOnly: label = QueryLabel(c.terms, true, true); break;
      case TagsOnlyFast: label = QueryLabel(c.terms, true, false); break;
      case Index: label = IndexQueryLabel(c.terms, false); break;
      case IndexWithWords: label = IndexQueryLabel(c.terms, true); break;
    }
    EXPECT_EQ(Utf16ToUtf8(label), Utf16ToUtf8(c.label));
    EXPECT_EQ(Joined(SplitLabel(label)), Joined(c.back.empty() ? c.terms : c.back));
  }
}

TEST(QueryLabelTest, AStoredPathRunsWhatItsNameSays) {
  using R = StoredPathRoute;
  const struct {
    std::u16string name;
    bool isVirtual;
    R::Kind kind;
    bool tagsOnly, deep;
    Terms terms;
  } cases[] = {
      {u"/home/me/pictures", false, R::Folder, false, false, {}},
      // A folder whose name looks like a label is still a folder.
      {u"fast: dog", false, R::Folder, false, false, {}},
      {u"fast: dog -cat \"new york\"", true, R::Search, false, false, {u"dog", u"-cat", u"@new york"}},
      {u"deep: dog", true, R::Search, false, true, {u"dog"}},
      {u"tags: \"sunset\" beach", true, R::IndexSearch, false, false, {u"@sunset", u"beach"}},
      {u"tags: tag:\"big dog\"", true, R::Search, true, true, {u"tag:@big dog"}},
      {u"tags: path:\"/x\"", true, R::Search, true, true, {u"path:@/x"}},
      {u"fast: ", true, R::Search, false, false, {}},
      // The prefix is compared exactly, on six characters.
      {u"Fast: dog", true, R::UserView, false, false, {}},
      {u"fast:dog", true, R::UserView, false, false, {}},
      {u"fastfood", true, R::UserView, false, false, {}},
      {u"tags", true, R::UserView, false, false, {}},
      {u"", true, R::UserView, false, false, {}},
      {u"Trip", true, R::UserView, false, false, {}},
      // A user view renamed to look like a search runs that search.
      {u"fast: x", true, R::Search, false, false, {u"x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.name));
    const StoredPathRoute route = RouteOfStoredPath(c.name, c.isVirtual);
    EXPECT_EQ(route.kind, c.kind);
    EXPECT_EQ(route.tagsOnly, c.tagsOnly);
    EXPECT_EQ(route.deep, c.deep);
    EXPECT_EQ(Joined(route.terms), Joined(c.terms));
  }
}

/*
 * Tests CompileSearch, which turns search terms into an SQL where clause together with index
 * terms, a result order, a limit and flags for the extra tables the query must join. The fixture
 * fills a small library of tags, a synonym and words, so that tag terms resolve to known ids. Each
 * case checks every part of the compiled result, and two further tests check that the caller's
 * terms are left unchanged and which searches keep placeholdersOnly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SearchFixture.h"
#include "util/TextConversion.h"

namespace {

// Tags cat 1, wildcat 2, kitty 3 (a synonym of cat), .favorite 4; words cat 1
// and orange 2.
class CompileTest : public SearchLibraryTest {
 protected:
  // The synonym row sends kitty (3) to cat (1).
  CompileTest() {
    db.Exec("insert into tag (id,name) values (1,'cat'),(2,'wildcat'),(3,'kitty'),(4,'.favorite')");
    db.Exec("insert into synonym (from_tag,to_tag) values (3,1)");
    db.Exec("insert into word (id,name) values (1,'cat'),(2,'orange')");
  }
};

// True when the file of the current link row has a tag among the given ids.
std::string TagTest(const std::string& ids) {
  return "(select count(*) from link_tag_file where link_tag_file.file=link_file_path.file and "
         "link_tag_file.tag in (" +
         ids + ") limit 1)>0 ";
}

// Matches the link row's file name against an SQL LIKE pattern, given already escaped.
std::string NameTest(const std::string& pattern) {
  return "((link_file_path.name like '" + pattern + "'))";
}

// A deep search for cat: files tagged with an id whose name contains "cat" (1 and 2), or whose
// name contains it.
const std::string kCatFull = "(" + TagTest("1,2") + "or (link_file_path.name like '%%cat%%'))";

struct CompileCase {
  const char16_t* text;
  SearchMode mode;
  bool deep;
  std::string where;
  std::vector<std::string> index;  // "OR" stands for the marker
  SearchOrder order;
  int limit;
  bool needFile;
  bool needSession;
};

// Index term patterns in order, with each OR marker written as "OR".
std::vector<std::string> IndexTexts(const CompiledSearch& cs) {
  std::vector<std::string> texts;
  for (const IndexTerm& term : cs.indexTerms) texts.push_back(term.isOr ? "OR" : term.pattern);
  return texts;
}

}  // namespace

TEST_F(CompileTest, TermsCompileToTheirConditionIndexTermsOrderLimitAndJoins) {
  const std::string any =
      "(select count(*) from link_tag_file where link_tag_file.file=link_file_path.file limit 1)>0 ";
  // In a shallow search a plain word compiles to "1 " and is left to its index term. A tag term
  // with no matching tag compiles to "0 ". A leading OR is searched as a word. Quotes are doubled,
  // and an invalid results: or date: term adds nothing. In tags-only mode, terms that cannot apply
  // compile to "0 ".
  const CompileCase cases[] = {
      {u"", SearchFiles, false, "", {}, OrderNone, 0, false, false},
      {u"cat", SearchFiles, false, "1 ", {"%%cat%%"}, OrderNone, 0, false, false},
      {u"cat", SearchFiles, true, kCatFull, {"%%cat%%"}, OrderNone, 0, false, false},
      {u"cat dog", SearchFiles, true, kCatFull + "and " + NameTest("%%dog%%"), {"%%cat%%", "%%dog%%"},
       OrderNone, 0, false, false},
      {u"cat OR dog", SearchFiles, false, "1 or " + NameTest("%%dog%%"), {"%%cat%%", "OR", "%%dog%%"},
       OrderNone, 0, false, false},
      {u"OR cat", SearchFiles, false, "1 and 1 ", {"%%OR%%", "%%cat%%"}, OrderNone, 0, false, false},
      {u"-cat", SearchFiles, false, "not " + kCatFull, {}, OrderNone, 0, false, false},
      {u"-cat", SearchFiles, true, "not " + kCatFull, {}, OrderNone, 0, false, false},
      {u"cat OR -dog", SearchFiles, true, kCatFull + "or not " + NameTest("%%dog%%"), {"%%cat%%", "OR"},
       OrderNone, 0, false, false},
      {u"results:20 cat", SearchFiles, false, "1 ", {"%%cat%%"}, OrderNone, 20, false, false},
      {u"results:-5", SearchFiles, false, "", {}, OrderNone, -5, false, false},
      {u"results:12x", SearchFiles, false, "", {}, OrderNone, 12, false, false},
      {u"results:abc", SearchFiles, false, "", {}, OrderNone, 0, false, false},
      {u"results:7 results:99999999999", SearchFiles, false, "", {}, OrderNone, 7, false, false},
      {u"size:enormous cat", SearchFiles, false, "1 ", {"%%cat%%"}, OrderNone, 0, true, false},
      {u"size:small", SearchFiles, false, "(file.pixels between 200*200 and 400*400) ", {}, OrderNone, 0,
       true, false},
      {u"size:tiny", SearchFiles, false, "(file.pixels < 200*200) ", {}, OrderNone, 0, true, false},
      {u"color:grey", SearchFiles, false, "colcomp_rgb(file.color,128,128,128) ", {}, OrderNone, 0,
       true, false},
      {u"color:white", SearchFiles, false, "colcomp_rgb(file.color,0,0,0) ", {}, OrderNone, 0, true,
       false},
      {u"tag:", SearchFiles, false, NameTest("%%tag:%%"), {"%%tag:%%"}, OrderNone, 0, false, false},
      {u"tag:*", SearchFiles, false, any, {}, OrderNone, 0, false, false},
      {u"tag:cat", SearchFiles, false, TagTest("1,2"), {"%%cat%%"}, OrderNone, 0, false, false},
      {u"tag:@kitty", SearchFiles, false, TagTest("1"), {"kitty"}, OrderNone, 0, false, false},
      {u"tag:mouse", SearchFiles, false, "0 ", {"%%mouse%%"}, OrderNone, 0, false, false},
      {u"is:favorite", SearchFiles, false, TagTest("4"), {".favorite"}, OrderNone, 0, false, false},
      {u"dir:~cat", SearchFiles, false, "(path.name like '~cat') ", {}, OrderNone, 0, false, false},
      {u"name:~cat", SearchFiles, false, "(link_file_path.name like '~cat')", {"~cat"}, OrderNone, 0,
       false, false},
      {u"dir:2010 name:cat", SearchFiles, false,
       "(path.name like '%%2010%%') and (link_file_path.name like '%%cat%%')", {"%%cat%%"}, OrderNone,
       0, false, false},
      {u"path:@/x/*.jpg", SearchFiles, false, "(fullpath(link_file_path.path) like '/x/%%.jpg') ", {},
       OrderNone, 0, false, false},
      {u"it's", SearchFiles, false, NameTest("%%it''s%%"), {"%%it''s%%"}, OrderNone, 0, false, false},
      {u"\"red car\"", SearchFiles, true, NameTest("red car"), {"red car"}, OrderNone, 0, false, false},
      {u"date:2010", SearchFiles, false, "(link_file_path.modified between 1262304000 and 1293840000) ",
       {}, OrderNone, 0, false, false},
      {u"added:today", SearchFiles, false, "(link_file_path.added between 1292371200 and 1292414400) ",
       {}, OrderNone, 0, false, false},
      {u"viewed:yesterday", SearchFiles, false,
       "(session.starttime between 1292284800 and 1292371200) ", {}, OrderNone, 0, false, true},
      {u"date:soon date:99999999999", SearchFiles, false, "", {}, OrderNone, 0, false, false},
      {u"top:views cat", SearchFiles, false, "1 and 1 ", {"%%cat%%"}, OrderViews, 0, false, false},
      {u"top:new top:best", SearchFiles, false, "1 and 1 ", {}, OrderNew, 0, false, false},
      {u"-top:old", SearchFiles, false, "1 ", {}, OrderOld, 0, false, false},
      {u"top:views", SearchTagsOnly, false, "0 ", {}, OrderViews, 0, false, false},
      {u"-top:views", SearchTagsOnly, false, "not 0 ", {}, OrderViews, 0, false, false},
      {u"date:today", SearchTagsOnly, false, "0 ", {}, OrderNone, 0, false, false},
      {u"cat -kitty", SearchTagsOnly, false, TagTest("1,2") + "and not " + TagTest("1"), {}, OrderNone,
       0, false, false},
      {u"cat", SearchTagNames, true, "(name like '%%cat%%') ", {}, OrderNone, 0, false, false},
      {u"results:5", SearchTagNames, true, "", {}, OrderNone, 5, false, false},
  };
  for (const CompileCase& c : cases) {
    // Labels each failure with the search text it came from.
    SCOPED_TRACE(Utf16ToUtf8(c.text));
    CompiledSearch cs = db.CompileSearch(SearchTerms(c.text), c.mode, c.deep);
    EXPECT_EQ(cs.where, c.where);
    EXPECT_EQ(IndexTexts(cs), c.index);
    EXPECT_EQ(cs.order, c.order);
    EXPECT_EQ(cs.limit, c.limit);
    EXPECT_EQ(cs.needFile, c.needFile);
    EXPECT_EQ(cs.needSession, c.needSession);
  }
}

TEST_F(CompileTest, TheCallersTermsStayAsTheyWere) {
  // The terms are a const vector, and the copy taken next is what they are compared with after
  // compiling.
  const std::vector<std::u16string> terms = SearchTerms(u"-tag:~cat is:favorite");
  const std::vector<std::u16string> copy = terms;
  db.CompileSearch(terms, SearchFiles, false);
  EXPECT_EQ(terms, copy);
}

TEST_F(CompileTest, OnlyTheIndexPlaceholderLetsAnOrSearchStayFast) {
  // placeholdersOnly holds while every condition is an index placeholder; a negated word, a dir:
  // term or a top: term clears it.
  EXPECT_TRUE(db.CompileSearch(SearchTerms(u"cat OR"), SearchFiles, false).placeholdersOnly);
  EXPECT_TRUE(db.CompileSearch(SearchTerms(u"cat OR orange"), SearchFiles, false).placeholdersOnly);
  EXPECT_FALSE(db.CompileSearch(SearchTerms(u"cat OR -dog"), SearchFiles, false).placeholdersOnly);
  EXPECT_FALSE(db.CompileSearch(SearchTerms(u"cat OR dir:2010"), SearchFiles, false).placeholdersOnly);
  EXPECT_FALSE(db.CompileSearch(SearchTerms(u"cat OR top:new"), SearchFiles, false).placeholdersOnly);
}

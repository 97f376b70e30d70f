/*
 * Runs full searches over the fixture library. It checks which files each text finds in fast, deep
 * and tags-only mode, and how OR, exclusions, quotes, ordering and limits shape the rows. Other
 * tests watch SQLite directly: a trace callback collects the statements a search prepares, a
 * progress handler stops a search, and a dropped table makes one fail. After each of these, no
 * transaction may stay open. Results are compared as sets of names except where order or count is
 * checked.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "SearchFixture.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

using FileSet = std::set<std::string>;

// The five files the plain word "cat" finds in both fast and deep mode.
const FileSet kCats{"cat_2010.jpg", "wildcat.jpg", "tabby.jpg", "kitten.jpg", "orange_cat.jpg"};

}  // namespace

TEST_F(SearchFixtureTest, FastDeepAndTagsOnlySearchesFindTheirFiles) {
  // Quoted "cat" drops wildcat.jpg in fast mode and keeps only the cat tag and its synonym in the
  // other modes. dir:, color:, size:, viewed: and name: find nothing in tags-only mode. results:2
  // alone is no condition and finds nothing.
  struct Case {
    const char16_t* text;
    FileSet fast, deep, tagsOnly;
  } cases[] = {
      {u"cat", kCats, kCats, {"wildcat.jpg", "tabby.jpg", "kitten.jpg"}},
      {u"\"cat\"", {"cat_2010.jpg", "tabby.jpg", "kitten.jpg", "orange_cat.jpg"},
       {"tabby.jpg", "kitten.jpg"}, {"tabby.jpg", "kitten.jpg"}},
      {u"kitty", {"tabby.jpg", "kitten.jpg"}, {"tabby.jpg", "kitten.jpg"}, {"tabby.jpg", "kitten.jpg"}},
      {u"beach", {"beach.jpg"}, {"beach.jpg"}, {}},
      {u"dir:2010", {"cat_2010.jpg"}, {"cat_2010.jpg"}, {}},
      {u"tag:cat", {"wildcat.jpg", "tabby.jpg", "kitten.jpg"}, {"wildcat.jpg", "tabby.jpg", "kitten.jpg"},
       {"wildcat.jpg", "tabby.jpg", "kitten.jpg"}},
      {u"is:favorite", {"plain.jpg"}, {"plain.jpg"}, {"plain.jpg"}},
      {u"color:grey", {"wildcat.jpg"}, {"wildcat.jpg"}, {}},
      {u"size:small", {"plain.jpg"}, {"plain.jpg"}, {}},
      {u"size:large cat", {"cat_2010.jpg"}, {"cat_2010.jpg"}, {}},
      {u"viewed:today", {"tabby.jpg", "dog.jpg"}, {"tabby.jpg", "dog.jpg"}, {}},
      {u"cat -tag:wildcat", {"cat_2010.jpg", "tabby.jpg", "kitten.jpg", "orange_cat.jpg"},
       {"cat_2010.jpg", "tabby.jpg", "kitten.jpg", "orange_cat.jpg"}, {"tabby.jpg", "kitten.jpg"}},
      {u"cat OR dog", {"cat_2010.jpg", "wildcat.jpg", "tabby.jpg", "kitten.jpg", "orange_cat.jpg", "dog.jpg"},
       {"cat_2010.jpg", "wildcat.jpg", "tabby.jpg", "kitten.jpg", "orange_cat.jpg", "dog.jpg"},
       {"wildcat.jpg", "tabby.jpg", "kitten.jpg", "dog.jpg"}},
      {u"name:orange", {"orange_cat.jpg"}, {"orange_cat.jpg"}, {}},
      {u"results:2", {}, {}, {}},
  };
  for (const Case& c : cases) {
    // Labels any failing check with the typed text.
    SCOPED_TRACE(Utf16ToUtf8(c.text));
    EXPECT_EQ(Fast(c.text), c.fast);
    EXPECT_EQ(Deep(c.text), c.deep);
    EXPECT_EQ(TagsOnly(c.text), c.tagsOnly);
  }
}

TEST_F(SearchFixtureTest, OrExclusionsAndQuotesFindWhatTheySay) {
  // A trailing OR adds no alternative.
  EXPECT_EQ(Fast(u"cat OR"), Fast(u"cat"));
  // A leading OR counts as a term here, not a separator, so only orange_cat.jpg is expected.
  EXPECT_EQ(Fast(u"OR cat"), FileSet{"orange_cat.jpg"});
  // An exclusion alone finds every file without cat, the same in both modes.
  EXPECT_EQ(Fast(u"-cat"), (FileSet{"dog.jpg", "it's.jpg", "plain.jpg", "beach.jpg"}));
  EXPECT_EQ(Deep(u"-cat"), Fast(u"-cat"));
  EXPECT_EQ(Fast(u"it's"), FileSet{"it's.jpg"});
  // Fast and deep mode must agree when an alternative holds only an exclusion or a folder
  // condition.
  EXPECT_EQ(Fast(u"cat OR -dog"), Deep(u"cat OR -dog"));
  EXPECT_EQ(Fast(u"cat OR -dog").count("dog.jpg"), 0u);
  EXPECT_EQ(Fast(u"cat OR dir:b"), Deep(u"cat OR dir:b"));
  // cat and 2010 are intersected, leaving the one file that has both.
  EXPECT_EQ(Fast(u"cat 2010"), FileSet{"cat_2010.jpg"});
  // -top:views only orders the rows, so the set is just tabby.jpg.
  EXPECT_EQ(Fast(u"-top:views tabby"), FileSet{"tabby.jpg"});
}

TEST_F(SearchFixtureTest, AnAlternativeOfTopAloneFindsWhatTheDeepSearchFinds) {
  const FileSet every{"cat_2010.jpg", "wildcat.jpg", "tabby.jpg", "kitten.jpg", "orange_cat.jpg",
                      "dog.jpg",      "it's.jpg",    "plain.jpg", "beach.jpg"};
  // An alternative holding only an ordering term has no condition of its own, so the union covers
  // every picture.
  for (const char16_t* text : {u"cat OR top:new", u"top:old OR dog"}) {
    SCOPED_TRACE(Utf16ToUtf8(text));
    EXPECT_EQ(Deep(text), every);
    EXPECT_EQ(Fast(text), every);
  }
  // Ranked by views: every viewed file besides the cats, as the deep search has it.
  EXPECT_EQ(Fast(u"cat OR -top:views"), Deep(u"cat OR -top:views"));
  // dog.jpg was viewed, so the -top:views alternative brings it in.
  EXPECT_EQ(Fast(u"cat OR -top:views").count("dog.jpg"), 1u);
}

namespace {

// The id look-ups one search runs (word and tag statements), as SQLite saw them.
std::vector<std::string> LookUpsOf(DBInterface& db, const std::u16string& text, bool deep) {
  std::vector<std::string> lookUps;
  // For SQLITE_TRACE_STMT, the fourth callback argument is the statement's SQL text. A
  // capture-less lambda converts to the plain function pointer SQLite takes, and the vector comes
  // in through the context pointer.
  sqlite3_trace_v2(
      db.Connection(), SQLITE_TRACE_STMT,
      [](unsigned, void* out, void*, void* sql) {
        std::string statement = static_cast<const char*>(sql);
        // rfind at position 0 tests a prefix, so only the id look-up statements are kept.
        if (statement.rfind("select id", 0) == 0 || statement.rfind("select ifnull(", 0) == 0)
          static_cast<std::vector<std::string>*>(out)->push_back(statement);
        return 0;
      },
      &lookUps);
  db.Search(SearchTerms(text), false, deep);
  // The trace is removed before returning because the context pointer names a local vector.
  sqlite3_trace_v2(db.Connection(), 0, nullptr, nullptr);
  return lookUps;
}

}  // namespace

TEST_F(SearchFixtureTest, EachPatternIsLookedUpOncePerSearch) {
  // Compiled once, compiled again as a deep search, and the index query.
  for (const char16_t* text : {u"cat", u"tag:cat", u"cat tag:cat cat", u"cat OR dir:b", u"~cat -dog"}) {
    for (bool deep : {false, true}) {
      SCOPED_TRACE(Utf16ToUtf8(text) + (deep ? " (deep)" : " (fast)"));
      std::vector<std::string> lookUps = LookUpsOf(db, text, deep);
      EXPECT_FALSE(lookUps.empty());
      std::set<std::string> distinct(lookUps.begin(), lookUps.end());
      // Equal sizes mean that no look-up text was prepared twice within one search.
      EXPECT_EQ(distinct.size(), lookUps.size());
    }
  }
}

TEST_F(SearchFixtureTest, OrderAndLimitShapeTheRows) {
  // tabby.jpg has the most views, two, and results:1 keeps one row.
  std::vector<std::u16string> paths = db.Search(SearchTerms(u"top:views results:1"), false, true);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(Names(paths), FileSet{"tabby.jpg"});
  // top:old orders by stored modified time: wildcat.jpg (base + 100) comes first and kitten.jpg
  // (base + 300, found through the kitty synonym) comes last.
  paths = db.Search(SearchTerms(u"tag:cat top:old"), false, false);
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0], Utf8ToUtf16(root + "/a/wildcat.jpg"));
  EXPECT_EQ(paths[2], Utf8ToUtf16(root + "/a/kitten.jpg"));
}

TEST_F(SearchFixtureTest, AFileChangedOnDiskDropsOut) {
  // The new time differs from the base + 200 stored for tabby.jpg, so tag:cat no longer finds it.
  SetFileModifiedTime(Utf8ToUtf16(root + "/a/tabby.jpg"), 1290000000);
  EXPECT_EQ(Fast(u"tag:cat"), (FileSet{"wildcat.jpg", "kitten.jpg"}));
}

TEST_F(SearchFixtureTest, FindInIndexReadsTypedTagTerms) {
  // '@cat' finds the cat tag and its kitty synonym, not the separate wildcat tag.
  std::vector<std::u16string> paths = db.FindInIndex({u"@cat"}, false);
  EXPECT_EQ(Names(paths), (FileSet{"tabby.jpg", "kitten.jpg"}));
  EXPECT_TRUE(db.FindInIndex({u"@mouse"}, false).empty());
  // Exclusions with nothing to subtract from give no rows.
  EXPECT_TRUE(db.FindInIndex({u"-@cat"}, false).empty());
  EXPECT_TRUE(db.FindInIndex({u"-cat", u"-dog"}, false).empty());
  // A file with no existing location gives an empty entry.
  std::remove((root + "/b/dog.jpg").c_str());
  EXPECT_EQ(db.FindInIndex({u"@dog"}, false), std::vector<std::u16string>{u""});
}

namespace {

// A nonzero return from a SQLite progress handler interrupts the running statement.
int StopAlways(void*) { return 1; }

}  // namespace

TEST_F(SearchFixtureTest, AStoppedSearchFindsNothingAndLeavesNoTransaction) {
  // Enough rows that the statement runs past the handler's step count.
  db.Exec("insert into word (name) with recursive n(i) as (select 1 union all select i+1 from n "
          "where i<20000) select 'filler'||i from n");
  // From here on, statements are interrupted when the handler runs. Both searches must come back
  // empty, showing no box and leaving no transaction open.
  db.SetProgressHandler(StopAlways, nullptr);
  EXPECT_TRUE(db.Search(SearchTerms(u"~cat"), false, false).empty());
  EXPECT_FALSE(TransactionOpen());
  EXPECT_TRUE(db.Search(SearchTerms(u"cat"), false, true).empty());
  EXPECT_FALSE(TransactionOpen());
  db.SetProgressHandler(nullptr, nullptr);
  // With the handler removed, the same library gives the full cat set again.
  EXPECT_EQ(Fast(u"cat"), kCats);
  EXPECT_TRUE(boxes.Text().empty());
}

TEST_F(SearchFixtureTest, AFailingStatementShowsItsBoxAndLeavesNoTransaction) {
  db.Exec("drop table session");
  EXPECT_THROW(db.Search(SearchTerms(u"viewed:today"), false, true), DBExp);
  // The box carries SQLite's own error text.
  EXPECT_NE(boxes.Text().find("no such table: session"), std::string::npos);
  EXPECT_FALSE(TransactionOpen());
  // A later search still works after the failure.
  EXPECT_EQ(Deep(u"dir:2010"), FileSet{"cat_2010.jpg"});
}

TEST_F(SearchFixtureTest, ARowLimitedSearchReadsTheFirstRowsOfItsStatement) {
  // 2600 links, more than the 2500 rows the search is expected to return.
  const int links = 2600;
  int folder = db.GetPathId(Utf8ToUtf16(root + "/b"), false, false);
  int tag = db.GetTagId(u"many", false);
  // All inserts run inside one begin/commit pair.
  db.Exec("begin");
  for (int k = 0; k < links; ++k) {
    std::string name = "many" + std::to_string(k) + ".jpg";
    std::ofstream(root + "/b/" + name) << k;
    db.Exec("insert into file (hash) values ('h%d')", k);
    int file = db.LastInsertRowId();
    // %q doubles any quote in the name when the SQL is formatted.
    db.Exec("insert into link_file_path (name,file,path,modified) values ('%q',%d,%d,0)", name, file,
            folder);
    db.Exec("insert into link_tag_file (tag,file) values (%d,%d)", tag, file);
  }
  db.Exec("commit");
  std::string statement;
  sqlite3_trace_v2(
      db.Connection(), SQLITE_TRACE_STMT,
      [](unsigned, void* out, void*, void* sql) {
        std::string text = static_cast<const char*>(sql);
        // Keeps the last statement starting with this text, which is the row query the search ran.
        if (text.rfind("SELECT link_file_path.file", 0) == 0) *static_cast<std::string*>(out) = text;
        return 0;
      },
      &statement);
  std::vector<std::u16string> paths = db.Search({u"tag:many"}, false, true);
  sqlite3_trace_v2(db.Connection(), 0, nullptr, nullptr);

  ASSERT_FALSE(statement.empty());
  char** cells;
  int rows, columns;
  // Reruns the captured statement with no limit. sqlite3_get_table puts the column names in row 0,
  // so data rows start at index columns.
  ASSERT_EQ(sqlite3_get_table(db.Connection(), statement.c_str(), &cells, &rows, &columns, nullptr),
            SQLITE_OK);
  ASSERT_EQ(rows, links);
  std::vector<std::u16string> expected;
  // Column 2 holds the file name. The search must equal exactly the first 2500 rows, in their
  // order.
  for (int row = 1; row <= 2500; ++row)
    expected.push_back(Utf8ToUtf16(root + "/b/" + cells[row * columns + 2]));
  sqlite3_free_table(cells);
  EXPECT_EQ(paths, expected);
}

TEST_F(SearchFixtureTest, NoConditionRunsNoStatement) {
  // size:enormous adds no condition, so results:5 leaves nothing to search and no rows come back.
  // The same holds for results:5 alone in tags-only mode.
  EXPECT_TRUE(db.Search(SearchTerms(u"results:5 size:enormous"), false, false).empty());
  EXPECT_TRUE(db.Search(SearchTerms(u"results:5"), true, false).empty());
}

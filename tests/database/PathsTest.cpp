/*
 * Tests how the library maps path texts to rows of the path table and back. Folder texts split at
 * '/' into parent-linked rows under a root row of empty name, while labels, searches and views
 * split only at backslash and are looked up ignoring case. Names are cached so a repeated look-up
 * runs no statement, view names are made unique within a 1023-character limit, and view counts are
 * summed down a folder tree. PathCache is checked to keep answering after moves.
 */
#include <string>
#include <type_traits>
#include <utility>

#include "LibraryFixture.h"
#include "database/PathCache.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

// Its keys point into its own entries: a copy would point into another
// cache's, so only moves are allowed, and a moved cache still answers.
static_assert(!std::is_copy_constructible<PathCache>::value, "PathCache must not be copied");
static_assert(!std::is_copy_assignable<PathCache>::value, "PathCache must not be copied");

// A hundred folder entries and one label are moved twice; both look-ups must still find them
// afterwards.
TEST(PathCache, MovedCacheStillAnswersBothLookUps) {
  PathCache cache;
  for (int id = 1; id <= 100; ++id)
    cache.Add(id, u"/folder" + Utf8ToUtf16(std::to_string(id)), false, false);
  cache.Add(101, u"label", true, false);
  PathCache moved(std::move(cache));
  PathCache assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned.FindId(u"/folder42", false, false), 42);
  EXPECT_EQ(assigned.FindId(u"label", true, false), 101);
  // The virtual flag is part of the key: the label is not found when asked for as a folder.
  EXPECT_EQ(assigned.FindId(u"label", false, false), 0);
  ASSERT_NE(assigned.FindFolderText(7), nullptr);
  EXPECT_EQ(*assigned.FindFolderText(7), u"/folder7");
  EXPECT_EQ(assigned.FindFolderText(101), nullptr);
}

namespace {

int PathRows(DBInterface& db) { return db.QueryInt("select count(*) from path"); }

}  // namespace

TEST_F(LibraryTest, FolderPathsRoundTrip) {
  const char16_t* folders[] = {u"/tmp", u"/tmp/a b/ü", u"/tmp/", u"/tmp/a b/", u"/",
                               u"/x/Photos", u"/x/photos", u"/it's/100%/a_b"};
  for (const char16_t* folder : folders) {
    int id = db.GetPathId(folder, false, false);
    // "/" is the root row, whose name is empty; every other text reads back exactly as given,
    // trailing slash, spaces, non-ASCII letters, quote and percent included.
    std::u16string expected = std::u16string(folder) == u"/" ? u"" : folder;
    EXPECT_EQ(db.GetPathName(id), expected);
    DBInterface fresh;  // nothing cached: the name is read from the rows
    fresh.OpenFile(db.DatabasePath());
    EXPECT_EQ(fresh.GetPathName(id), expected);
  }
  // Folder look-up keeps case, unlike the virtual texts below.
  EXPECT_NE(db.GetPathId(u"/x/Photos", false, false), db.GetPathId(u"/x/photos", false, false));
}

TEST_F(LibraryTest, RootFolderIsTheTopRowOfEmptyName) {
  // The root row is found for "", "/" and "//"; with /tmp beneath it the table holds just those
  // two rows.
  int root = db.GetPathId(u"/", false, false);
  EXPECT_EQ(db.QueryInt("select count(*) from path where id=%d and name='' and parent=0", root), 1);
  EXPECT_EQ(db.GetPathId(u"", false, false), root);
  EXPECT_EQ(db.GetPathId(u"//", false, false), root);
  int tmp = db.GetPathId(u"/tmp", false, false);
  EXPECT_EQ(db.QueryInt("select parent from path where id=%d", tmp), root);
  EXPECT_EQ(PathRows(db), 2);
}

TEST_F(LibraryTest, RunsOfSlashesNameTheSameFolder) {
  // "//tmp" is stored as /tmp; the rows are root, tmp, a and b, so four, and CreatePathId with a
  // doubled slash returns the existing row.
  int doubled = db.GetPathId(u"//tmp", false, false);
  EXPECT_EQ(db.GetPathName(doubled), u"/tmp");
  EXPECT_EQ(db.GetPathId(u"/tmp", false, false), doubled);
  EXPECT_EQ(db.GetPathId(u"/tmp//a///b", false, false), db.GetPathId(u"/tmp/a/b", false, false));
  EXPECT_EQ(db.CreatePathId(u"//tmp", 0, false, false), doubled);
  EXPECT_EQ(PathRows(db), 4);
}

TEST_F(LibraryTest, SecondLookUpOfATextRunsNoStatement) {
  int id = db.GetPathId(u"/data/Photos/2008", false, false);
  // The counter starts after the first look-up, so both the id and the name below must come from
  // the cache.
  StatementCounter counter(db);
  EXPECT_EQ(db.GetPathId(u"/data/Photos/2008", false, false), id);
  EXPECT_EQ(db.GetPathName(id), u"/data/Photos/2008");
  EXPECT_EQ(counter.Count(), 0);
}

// Labels and view names are single rows whatever "/" they hold, and their
// look-up ignores ASCII case as it always did.
TEST_F(LibraryTest, VirtualTextsKeepSlashesAndIgnoreCase) {
  // The date's slashes stay inside one row, so a search and a view make two rows, and "A/B" finds
  // the view without adding one.
  int search = db.GetPathId(u"fast: date:25/12/2010", true, false);
  int view = db.GetPathId(u"a/b", true, true);
  EXPECT_EQ(PathRows(db), 2);
  EXPECT_EQ(db.GetPathName(search), u"fast: date:25/12/2010");
  EXPECT_EQ(db.GetPathId(u"A/B", true, true), view);
  EXPECT_EQ(PathRows(db), 2);
  EXPECT_TRUE(db.IsUserPath(view));
  EXPECT_TRUE(db.IsVirtualPath(search));
  EXPECT_FALSE(db.IsUserPath(search));
  EXPECT_FALSE(db.IsVirtualPath(db.GetPathId(u"/tmp", false, false)));
  // An id with no row is neither virtual nor a user view.
  EXPECT_FALSE(db.IsVirtualPath(9999));
  EXPECT_FALSE(db.IsUserPath(9999));
}

TEST_F(LibraryTest, VirtualTextsSplitAtBackslash) {
  struct Case {
    const char16_t* text;
    int newRows;
  } cases[] = {
      {u"views\\summer", 2},
      {u"views\\\\summer", 0},  // a run of separators counts as one
      {u"views\\summer\\", 1},  // a trailing separator adds a row of empty name
      {u"\\\\server\\share", 3},  // a folder row "\" at the top, then server and share
  };
  for (const Case& c : cases) {
    int before = PathRows(db);
    int id = db.GetPathId(c.text, true, true);
    EXPECT_EQ(PathRows(db) - before, c.newRows) << Utf16ToUtf8(c.text);
    DBInterface fresh;
    fresh.OpenFile(db.DatabasePath());
    std::u16string expected = c.text;
    // A run of separators collapses, so this text reads back with one backslash.
    if (expected == u"views\\\\summer") expected = u"views\\summer";
    EXPECT_EQ(fresh.GetPathName(id), expected);
  }
  // The top "\" row of the server path is stored as a plain folder row though the text was asked
  // for as virtual.
  EXPECT_EQ(db.QueryInt("select virtual from path where name='\\' and parent=0"), 0);
}

TEST_F(LibraryTest, NameOfAMissingRowIsEmpty) {
  EXPECT_EQ(db.GetPathName(424242), u"");
  EXPECT_EQ(db.GetPathName(0), u"");
}

// Only user views count: the search text is virtual but not a user view, so it gives 0; a quote in
// the name does not break the look-up.
TEST_F(LibraryTest, FindUserViewLooksAtUserViewsAtTheTop) {
  int view = db.GetPathId(u"Holidays", true, true);
  db.GetPathId(u"fast: beach", true, false);
  EXPECT_EQ(db.FindUserView(u"Holidays"), view);
  EXPECT_EQ(db.FindUserView(u"holidays"), view);
  EXPECT_EQ(db.FindUserView(u"fast: beach"), 0);
  EXPECT_EQ(db.FindUserView(u"Nothing"), 0);
  EXPECT_EQ(db.FindUserView(u"it's"), 0);
}

// "New view (2)" alone does not block "New view"; once "new view" is taken (case-blind) numbering
// starts at 2, which is taken, giving (3). Search names count as taken, and an 1100-letter name is
// cut to 1023.
TEST_F(LibraryTest, UniqueViewNameNumbersFromTheProposedName) {
  EXPECT_EQ(db.UniqueViewName(u"New view"), u"New view");
  db.GetPathId(u"New view (2)", true, true);
  EXPECT_EQ(db.UniqueViewName(u"New view"), u"New view");
  db.GetPathId(u"new view", true, true);
  EXPECT_EQ(db.UniqueViewName(u"New view"), u"New view (3)");
  db.GetPathId(u"fast: sea", true, false);
  EXPECT_EQ(db.UniqueViewName(u"fast: sea"), u"fast: sea (2)");
  db.GetPathId(u"Bob's", true, true);
  EXPECT_EQ(db.UniqueViewName(u"Bob's"), u"Bob's (2)");
  std::u16string longName(1100, u'v');
  EXPECT_EQ(db.UniqueViewName(longName).size(), 1023u);
}

// A name at or near the length limit still gets a free numbered form: the
// number is kept whole and the name gives way to it.
TEST_F(LibraryTest, UniqueViewNameNearTheLengthLimitEnds) {
  struct Case {
    size_t length;
    int taken;  // the name itself and this many numbered forms before it
  } cases[] = {{1023, 0}, {1100, 1}, {1019, 9}, {1020, 12}};
  for (const Case& c : cases) {
    // The letter depends on the length, so names from different cases never match views made by an
    // earlier case.
    const std::u16string name(c.length, u'a' + static_cast<char16_t>(c.length % 26));
    std::u16string taken = db.UniqueViewName(name);
    db.GetPathId(taken, true, true);
    for (int n = 0; n < c.taken; ++n) {
      taken = db.UniqueViewName(name);
      db.GetPathId(taken, true, true);
    }
    std::u16string next = db.UniqueViewName(name);
    EXPECT_LE(next.size(), 1023u) << c.length;
    EXPECT_EQ(db.FindUserView(next), 0) << c.length;
    // The plain name takes the first slot and numbering starts at 2, hence taken + 2: for length
    // 1020 with 12 taken, " (14)" follows a name cut to 1018 letters.
    const std::u16string suffix = u" (" + Utf8ToUtf16(std::to_string(c.taken + 2)) + u")";
    ASSERT_GE(next.size(), suffix.size());
    EXPECT_EQ(next.substr(next.size() - suffix.size()), suffix) << c.length;
    EXPECT_EQ(next.substr(0, next.size() - suffix.size()),
              name.substr(0, next.size() - suffix.size()));
  }
}

// Views are 3, 4 and 10; deep sums y and z, 4 + 10 = 14; top adds x (3) and z2 (10, file 3 counted
// again for its second link) for 27; /pictures/a gives 3 + 4 + 10 = 17.
TEST_F(LibraryTest, SumPathViewsAddsEveryFolderBelow) {
  int top = db.GetPathId(u"/pictures", false, false);
  int a = db.GetPathId(u"/pictures/a", false, false);
  int deep = db.GetPathId(u"/pictures/a/b/c", false, false);
  db.Exec("insert into file (hash,views) values ('h1',3),('h2',4),('h3',10)");
  db.Exec("insert into link_file_path (name,file,path) values ('x.jpg',1,%d),('y.jpg',2,%d),"
          "('z.jpg',3,%d),('z2.jpg',3,%d)",
          a, deep, deep, top);
  EXPECT_EQ(db.SumPathViews(deep), 14);
  EXPECT_EQ(db.SumPathViews(top), 27);
  EXPECT_EQ(db.SumDirectoryViews(u"/pictures/a"), 17);
  EXPECT_EQ(db.SumDirectoryViews(u"/elsewhere"), 0);
}

// Names are cached on the way up, except a top-level row's, which is read on
// every call.
TEST_F(LibraryTest, PathNamesAreCachedBelowTheTopLevel) {
  const int c = db.GetPathId(u"/a/b/c", false, false);
  const int d = db.GetPathId(u"/a/b/d", false, false);
  const int e = db.GetPathId(u"/e", false, false);
  const int root = db.GetPathId(u"/", false, false);
  // A library freshly opened on the same file starts with nothing cached, so each statement count
  // is exact.
  DBInterface fresh;
  fresh.OpenFile(db.DatabasePath());
  struct Case {
    int id;
    const char16_t* name;
    int statements;
  } cases[] = {
      {c, u"/a/b/c", 4},  // c, b, a and the root row
      {d, u"/a/b/d", 1},  // its parent is cached
      {c, u"/a/b/c", 0},
      {e, u"/e", 2},      // its parent is the root row
      {root, u"", 1},
      {root, u"", 1},
  };
  for (const Case& k : cases) {
    StatementCounter counter(fresh);
    EXPECT_EQ(fresh.GetPathName(k.id), k.name);
    EXPECT_EQ(counter.Count(), k.statements) << Utf16ToUtf8(k.name);
  }
}

/*
 * Tests the library's relation, history and viewing-session records on a fresh library file, with
 * a FakeClock installed so stored wall times come from clock.now and measured durations from
 * clock.ticks. Relations are checked for order and uniqueness, and the recent-history list for
 * removing repeats, its order and its 150-entry cap. Sessions are checked for how BeginSession,
 * ShiftSessionStart and EndSession combine into a view time, including what happens to sessions
 * still open when the library is destroyed.
 */
#include <vector>

#include "FakeClock.h"
#include "LibraryFixture.h"
#include "util/Exceptions.h"

namespace {

class HistoryTest : public LibraryTest {
 protected:
  // Installing the clock here makes every stored time in these tests follow clock.now and
  // clock.ticks instead of the system clock.
  HistoryTest() { clock.Install(db); }

  int Sessions() { return db.QueryInt("select count(*) from session"); }

  FakeClock clock;
};

}  // namespace

TEST_F(HistoryTest, RelationsAreStoredSmallerIdFirstOnce) {
  // A file related to itself stores nothing, and (7,3) then (3,7) collapse into the single row
  // a=3, b=7 checked below.
  db.AddRelation(5, 5, 0);
  db.AddRelation(7, 3, 0);
  db.AddRelation(3, 7, 0);
  DBTable rows = db.QueryTable("select a,b,type from relation");
  ASSERT_EQ(rows.Rows(), 1);
  EXPECT_EQ(rows.Int(0, 0), 3);
  EXPECT_EQ(rows.Int(0, 1), 7);
  EXPECT_EQ(rows.Int(0, 2), 0);
}

TEST_F(HistoryTest, RelatedFilesAreTheOtherSideOfEachRow) {
  db.AddRelation(3, 7, 0);
  db.AddRelation(1, 3, 0);
  db.AddRelation(1, 7, 0);
  // For file 3 the rows (3,7) and (1,3) give 7 and 1, in the order the rows were added; (1,7) does
  // not involve 3, and an unknown file gives an empty list.
  EXPECT_EQ(db.GetRelatedFiles(3), (std::vector<int>{7, 1}));
  EXPECT_TRUE(db.GetRelatedFiles(9).empty());
}

TEST_F(HistoryTest, RecentHistoryListsEachPathOnceAtItsLatestVisit) {
  int home = db.GetPathId(u"/home", kNotVirtual, kNotUserView);
  int view = db.GetPathId(u"Holidays", true, true);
  int search = db.GetPathId(u"fast: sea", true, false);
  const int visits[] = {home, view, home, search, home, view};
  for (int path : visits) {
    // Visits 5 seconds apart give home +5, +15, +25, view +10, +30 and search +20, so by latest
    // visit the list reads view (30), home (25), search (20).
    clock.now += 5;
    db.AddHistory(HistoryFolder, path);
  }
  // Every visit is stored as its own row; only GetRecentHistory removes repeats.
  EXPECT_EQ(db.QueryInt("select count(*) from history where link=%d", home), 3);
  EXPECT_EQ(db.QueryInt("select max(time) from history"), clock.now);
  EXPECT_EQ(db.GetRecentHistory(), (std::vector<int>{view, home, search}));
}

// ClearHistory works on TheDB, so this test opens the program's library instead of using the
// fixture; the two path rows (root and /home) survive while history is emptied.
TEST(History, ClearHistoryEmptiesTheProgramsLibrary) {
  TestFolder folder;
  TheDB.OpenFile(folder.WideFile("library.db"));
  TheDB.AddHistory(HistoryFolder, TheDB.GetPathId(u"/home", kNotVirtual, kNotUserView));
  ClearHistory();
  EXPECT_EQ(TheDB.QueryInt("select count(*) from history"), 0);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from path"), 2);
}

TEST_F(HistoryTest, RecentHistoryStopsAt150) {
  // The path ids need no path rows; one second apart, 151 is newest and path 1, the oldest, drops
  // past the cap, so the list runs 151 down to 2.
  for (int path = 1; path <= 151; ++path) {
    clock.now += 1;
    db.AddHistory(HistoryFolder, path);
  }
  std::vector<int> recent = db.GetRecentHistory();
  ASSERT_EQ(recent.size(), 150u);
  EXPECT_EQ(recent.front(), 151);
  EXPECT_EQ(recent.back(), 2);
}

TEST_F(HistoryTest, SessionMeasuresTicksLessTheShift) {
  // Started at tick 1000, shifted by 300, ended at tick 5000: 5000 - 1000 - 300 = 3700. The shift
  // for file 9, which has no open session, and the later ends for 4 and 8 add no row.
  clock.ticks = 1000;
  db.BeginSession(4);
  db.ShiftSessionStart(4, 300);
  db.ShiftSessionStart(9, 5000);
  clock.ticks = 5000;
  db.EndSession(4);
  DBTable row = db.QueryTable("select file,starttime,viewtime from session");
  ASSERT_EQ(row.Rows(), 1);
  EXPECT_EQ(row.Int(0, 0), 4);
  EXPECT_EQ(row.Int(0, 1), clock.now);
  EXPECT_EQ(row.Int(0, 2), 3700);
  db.EndSession(4);
  db.EndSession(8);
  EXPECT_EQ(Sessions(), 1);
}

// The shift of 50 lands on the older session (tick 100), which the first end closes: 1000 - 100 -
// 50 = 850; the second end closes the newer one at 2000 - 200 = 1800, the row with the higher id.
TEST_F(HistoryTest, OlderOfTwoSessionsOfAFileIsShiftedAndEndedFirst) {
  clock.ticks = 100;
  db.BeginSession(4);
  clock.now += 1;
  clock.ticks = 200;
  db.BeginSession(4);
  db.ShiftSessionStart(4, 50);
  clock.ticks = 1000;
  db.EndSession(4);
  EXPECT_EQ(db.QueryInt("select viewtime from session"), 850);
  clock.ticks = 2000;
  db.EndSession(4);
  EXPECT_EQ(db.QueryInt("select viewtime from session order by id desc"), 1800);
}

// The inner library is destroyed at its closing brace, which writes both still-open sessions;
// reopening the file shows them in begin order, 7 then 3, with 3 measured up to tick 400.
TEST(Sessions, ClosingTheLibraryWritesEveryOpenSessionOldestFirst) {
  TestFolder folder;
  FakeClock clock;
  {
    DBInterface db;
    db.OpenFile(folder.WideFile("library.db"));
    clock.Install(db);
    db.BeginSession(7);
    clock.now += 1;
    db.BeginSession(3);
    clock.ticks = 400;
  }
  DBInterface db;
  db.OpenFile(folder.WideFile("library.db"));
  DBTable rows = db.QueryTable("select file,viewtime from session order by id");
  ASSERT_EQ(rows.Rows(), 2);
  EXPECT_EQ(rows.Int(0, 0), 7);
  EXPECT_EQ(rows.Int(1, 0), 3);
  EXPECT_EQ(rows.Int(1, 1), 400);
}

// BoxCapture is declared before the library and so outlives it, capturing the boxes raised while
// the library is destroyed with a session table that no longer exists; the close does not throw
// out of the scope.
TEST(Sessions, SessionThatCannotBeWrittenAtCloseIsGivenUp) {
  TestFolder folder;
  BoxCapture boxes;
  {
    DBInterface db;
    db.OpenFile(folder.WideFile("library.db"));
    db.BeginSession(7);
    db.BeginSession(8);
    db.Exec("alter table session rename to elsewhere");
    EXPECT_THROW(db.EndSession(7), DBExp);
  }
  EXPECT_EQ(boxes.Texts().size(), 3u);
}

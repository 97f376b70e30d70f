/*
 * Checks QueryRows, which runs a printf-style statement and hands at most the given number of
 * rows, one at a time, to a reader callback. Its rows are compared with those QueryTable gives for
 * the same statement. Each failure is followed by a check that no prepared statement remains open
 * on the connection: an SQL error, an error met while stepping, a reader that throws, and a
 * progress-handler interrupt.
 */
#include <sqlite3.h>

#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "util/Exceptions.h"

namespace {

// Yields the numbers 1 to %d as rows of three columns: i, 'n' followed by i, and NULL. The bound
// keeps the number of rows under each case's control.
const char* const kNumbers =
    "with recursive n(i) as (select 1 union all select i+1 from n where i<%d) select i,'n'||i,NULL "
    "from n";

int Interrupt(void*) { return 1; }

void Ignore(const DBRow&) {}

// sqlite3_next_stmt with nullptr returns the connection's first prepared statement, so null means
// every statement a runner made was finalized.
bool NoStatementLeft(DBInterface& db) { return sqlite3_next_stmt(db.Connection(), nullptr) == nullptr; }

// What a reader took from the rows handed to it: every cell as text ("NULL"
// for NULL) and the first and last cells as integers.
struct ReadRows {
  std::vector<std::string> cells;
  std::vector<int> numbers;

  RowReader Reader(int columns) {
    return [this, columns](const DBRow& row) {
      for (int column = 0; column < columns; ++column)
        cells.push_back(row.Cell(column) ? row.Cell(column) : "NULL");
      // Int of a NULL cell gives 0. With three columns the last number of each row is therefore 0,
      // and rows 1 to 3 give 1,0,2,0,3,0.
      numbers.push_back(row.Int(0));
      numbers.push_back(row.Int(columns - 1));
    };
  }
};

}  // namespace

TEST_F(LibraryTest, RowRunnerStopsAtItsLimitWithTheSameRowsAsTheWholeTable) {
  ReadRows read;
  // The statement could yield a million rows; the limit of 3 ends the run after the third.
  db.QueryRows(3, read.Reader(3), kNumbers, 1000000);
  DBTable table = db.QueryTable(kNumbers, 3);
  std::vector<std::string> whole;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      whole.push_back(table.Cell(row, column) ? table.Cell(row, column) : "NULL");
  }
  EXPECT_EQ(read.cells, whole);
  EXPECT_EQ(read.numbers, (std::vector<int>{1, 0, 2, 0, 3, 0}));

  ReadRows few;
  // The limit is 10, but the statement makes only 4 rows, so the reader sees 4.
  db.QueryRows(10, few.Reader(1), kNumbers, 4);
  EXPECT_EQ(few.cells, (std::vector<std::string>{"1", "2", "3", "4"}));
  ReadRows none;
  // A blank statement reaches the reader with no rows and throws nothing.
  db.QueryRows(10, none.Reader(1), "  ");
  EXPECT_TRUE(none.cells.empty());
  EXPECT_TRUE(NoStatementLeft(db));
}

TEST_F(LibraryTest, RowRunnerFailsLikeTheOtherRunnersAndFinalizesItsStatement) {
  const std::string expected = "no such table: missing\nQuery: select * from missing where a='it''s'";
  try {
    db.QueryRows(5, Ignore, "select * from missing where a='%q'", "it's");
    ADD_FAILURE() << "no exception";
  } catch (DBExp& e) {
    EXPECT_EQ(e.Message(), expected);
  }
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{expected});
  // abs of the smallest 64-bit integer is an integer overflow in SQLite. The error shows up while
  // stepping, not while preparing.
  EXPECT_THROW(db.QueryRows(5, Ignore, "select abs(-9223372036854775807-1)"), DBExp);
  EXPECT_TRUE(NoStatementLeft(db));
  // A reader that throws leaves the statement finalized too.
  EXPECT_THROW(db.QueryRows(5, [](const DBRow&) { throw CWarningExp("stop"); }, kNumbers, 9),
               CWarningExp);
  EXPECT_TRUE(NoStatementLeft(db));

  // A nonzero return from the handler interrupts the statement, which surfaces as CWarningExp
  // rather than DBExp.
  db.SetProgressHandler(Interrupt, nullptr);
  EXPECT_THROW(db.QueryRows(5, Ignore,
                            "with recursive n(i) as (select 1 union all select i+1 from n where "
                            "i<1000000) select count(*) from n"),
               CWarningExp);
  db.SetProgressHandler(nullptr, nullptr);
  EXPECT_TRUE(NoStatementLeft(db));
  ReadRows after;
  // Two rows read afterwards show that the connection still runs statements after the interrupt.
  db.QueryRows(5, after.Reader(1), kNumbers, 2);
  EXPECT_EQ(after.cells, (std::vector<std::string>{"1", "2"}));
}

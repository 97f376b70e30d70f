/*
 * Exercises the single-value and table runners QueryInt, QueryDouble, QueryTable and Exec. No row,
 * or a NULL, must read as zero, and the first cell must convert the way the C library converts
 * text. Text arguments must pass only through %q quoting. An SQL error must raise DBExp after one
 * box that shows the SQLite message and the expanded statement. The progress-handler cases check
 * three things: an interrupt is a CWarningExp with no box, an exception from the handler becomes
 * an interrupt, and a query made from inside the handler ends the program.
 */
#include <sqlite3.h>

#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "util/Exceptions.h"

TEST_F(LibraryTest, SingleValueRunnersReadNoRowAndNullAsZero) {
  EXPECT_EQ(db.QueryInt("select count(*) from path where virtual and parent=0 and name like '%q' "
                        "limit 1",
                        "nothing"),
            0);
  // sum over no rows is NULL, which the runner reads as 0.
  EXPECT_EQ(db.QueryInt("select sum(views) from file join link_file_path on file=file.id where "
                        "path=%d",
                        42),
            0);
  // The tag table is empty, so there is no row at all, and the result is 0.
  EXPECT_EQ(db.QueryInt("select id from tag"), 0);
  EXPECT_EQ(db.QueryDouble("select 1 where 0"), 0.0);
  DBTable none = db.QueryTable("select id,name from tag");
  EXPECT_EQ(none.Rows(), 0);
}

TEST_F(LibraryTest, RunnersConvertTheFirstCellAsTheCLibraryDoes) {
  // Leading blanks are skipped and conversion stops at the first character that cannot continue
  // the number. So ' -12abc' gives -12 and 'x1' gives 0.
  EXPECT_EQ(db.QueryInt("select ' -12abc'"), -12);
  EXPECT_EQ(db.QueryInt("select 'x1'"), 0);
  EXPECT_DOUBLE_EQ(db.QueryDouble("select '2.5e1 apples'"), 25.0);
  // %f writes a real literal, and the cell holds the text SQLite makes of that value, 1.5. '100%%'
  // expands to a single percent sign.
  DBTable table = db.QueryTable("select %d,'%q',%f,'100%%',NULL", 7, "a", 1.5);
  ASSERT_EQ(table.Rows(), 1);
  ASSERT_EQ(table.Columns(), 5);
  EXPECT_STREQ(table.Cell(0, 0), "7");
  EXPECT_STREQ(table.Cell(0, 2), "1.5");
  EXPECT_STREQ(table.Cell(0, 3), "100%");
  // A NULL cell is a null pointer from Cell but an empty string from Text.
  EXPECT_EQ(table.Cell(0, 4), nullptr);
  EXPECT_EQ(table.Text(0, 4), u"");
}

TEST_F(LibraryTest, TextArgumentsEnterOnlyQuoted) {
  // Quotes, percent signs and %d inside an argument must stay literal: %q doubles single quotes,
  // and the arguments are not expanded again.
  const std::string names[] = {"O'Brien", "'; drop table tag; --", "50%_%d%s", "a\"b"};
  for (const std::string& name : names) {
    db.Exec("insert into tag (name) values ('%q')", name);
    EXPECT_EQ(db.QueryInt("select count(*) from tag where name='%q'", name), 1) << name;
  }
  // Each of the four names made exactly one row, and the table survived the name that looks like a
  // drop statement.
  EXPECT_EQ(db.QueryInt("select count(*) from tag"), 4);
}

TEST_F(LibraryTest, SqlErrorShowsMessageAndStatementAndThrowsDBExp) {
  std::string message;
  try {
    db.QueryInt("select * from missing where name='%q'", "O'Brien");
  } catch (DBExp& e) {
    message = e.Message();
  }
  const std::string expected =
      "no such table: missing\nQuery: select * from missing where name='O''Brien'";
  EXPECT_EQ(message, expected);
  // The same text is shown once in a box before the DBExp is thrown.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{expected});
  EXPECT_THROW(db.Exec("insert into nowhere values (1)"), DBExp);
  // A syntax error fails while preparing and is reported the same way.
  EXPECT_THROW(db.QueryTable("selec 1"), DBExp);
}

namespace {

// Counts handler calls, so the case can show that the handler actually ran.
int g_progressCalls = 0;

int InterruptAlways(void*) {
  ++g_progressCalls;
  return 1;
}

int ThrowFromHandler(void*) { throw CExp("progress failed"); }

const char* const kLongQuery =
    "with recursive n(i) as (select 1 union all select i+1 from n where i<1000000) "
    "select count(*) from n";

}  // namespace

TEST_F(LibraryTest, InterruptedStatementIsASilentWarningAndTheConnectionGoesOn) {
  g_progressCalls = 0;
  db.SetProgressHandler(InterruptAlways, nullptr);
  EXPECT_THROW(db.QueryInt(kLongQuery), CWarningExp);
  EXPECT_THROW(db.Exec(kLongQuery), CWarningExp);
  EXPECT_GT(g_progressCalls, 0);
  // An interrupt is a warning shown to no one: no box appears.
  EXPECT_TRUE(boxes.Texts().empty());
  db.SetProgressHandler(nullptr, nullptr);
  // With the handler removed, the same statement runs to its end.
  EXPECT_EQ(db.QueryInt(kLongQuery), 1000000);
}

TEST_F(LibraryTest, ExceptionInTheProgressHandlerInterruptsInsteadOfCrossingSQLite) {
  db.SetProgressHandler(ThrowFromHandler, nullptr);
  EXPECT_THROW(db.QueryInt(kLongQuery), CWarningExp);
  db.SetProgressHandler(nullptr, nullptr);
  EXPECT_EQ(db.QueryInt("select 5"), 5);
}

namespace {

int QueryInsideHandler(void* db) {
  static_cast<DBInterface*>(db)->QueryInt("select 1");
  return 0;
}

}  // namespace

// Runs in a child process. A runner called while the handler is active must end the program rather
// than go back into SQLite.
TEST_F(LibraryTest, QueryFromInsideTheProgressHandlerStopsTheProgram) {
  EXPECT_DEATH(
      {
        db.SetProgressHandler(QueryInsideHandler, &db);
        db.QueryInt(kLongQuery);
      },
      "inside the SQLite progress handler");
}

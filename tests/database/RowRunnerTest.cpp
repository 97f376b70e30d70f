#include <sqlite3.h>

#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "util/Exceptions.h"

namespace {

const char* const kNumbers =
    "with recursive n(i) as (select 1 union all select i+1 from n where i<%d) select i,'n'||i,NULL "
    "from n";

int Interrupt(void*) { return 1; }

bool NoStatementLeft(DBInterface& db) { return sqlite3_next_stmt(db.Connection(), nullptr) == nullptr; }

}  // namespace

TEST_F(LibraryTest, RowRunnerStopsAtItsLimitWithTheSameRowsAsTheWholeTable) {
  DBRows rows = db.QueryRows(3, kNumbers, 1000000);
  ASSERT_EQ(rows.Rows(), 3);
  ASSERT_EQ(rows.Columns(), 3);
  DBTable table = db.QueryTable(kNumbers, 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_STREQ(rows.Cell(row, 1), table.Cell(row, 1));
    EXPECT_EQ(rows.Int(row, 0), row + 1);
    EXPECT_EQ(rows.Cell(row, 2), nullptr);
  }
  EXPECT_EQ(db.QueryRows(10, kNumbers, 4).Rows(), 4);
  EXPECT_EQ(db.QueryRows(10, "  ").Rows(), 0);
  EXPECT_TRUE(NoStatementLeft(db));
}

TEST_F(LibraryTest, RowRunnerFailsLikeTheOtherRunnersAndFinalizesItsStatement) {
  const std::string expected = "no such table: missing\nQuery: select * from missing where a='it''s'";
  try {
    db.QueryRows(5, "select * from missing where a='%q'", "it's");
    ADD_FAILURE() << "no exception";
  } catch (DBExp& e) {
    EXPECT_EQ(e.Message(), expected);
  }
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{expected});
  EXPECT_THROW(db.QueryRows(5, "select abs(-9223372036854775807-1)"), DBExp);
  EXPECT_TRUE(NoStatementLeft(db));

  db.SetProgressHandler(Interrupt, nullptr);
  EXPECT_THROW(db.QueryRows(5, "with recursive n(i) as (select 1 union all select i+1 from n where "
                               "i<1000000) select count(*) from n"),
               CWarningExp);
  db.SetProgressHandler(nullptr, nullptr);
  EXPECT_TRUE(NoStatementLeft(db));
  EXPECT_EQ(db.QueryRows(5, kNumbers, 2).Rows(), 2);
}

#include "database/DBRow.h"

#include <sqlite3.h>

#include <memory>

#include "database/DBInterface.h"

int DBRow::Int(int column) const { return sqlite3_column_int(statement_, column); }

const char* DBRow::Cell(int column) const {
  return reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
}

namespace {

struct StatementFinalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

}  // namespace

// Only the first statement of the text runs. The statement is finalized on
// every path (a reader that throws included), the error text copied first,
// since finalizing may reset it.
void DBInterface::StepRows(const char* statement, int maxRows, const RowReader& read) {
  CheckNotInProgressHandler();
  sqlite3_stmt* prepared = nullptr;
  int code = sqlite3_prepare_v2(connection_, statement, -1, &prepared, nullptr);
  std::unique_ptr<sqlite3_stmt, StatementFinalize> owner(prepared);
  if (code != SQLITE_OK) Fail(code, sqlite3_mprintf("%s", sqlite3_errmsg(connection_)), statement);
  if (!prepared) return;
  const DBRow row(prepared);
  for (int count = 0; count < maxRows; ++count) {
    code = sqlite3_step(prepared);
    if (code == SQLITE_DONE) break;
    if (code != SQLITE_ROW) Fail(code, sqlite3_mprintf("%s", sqlite3_errmsg(connection_)), statement);
    read(row);
  }
}

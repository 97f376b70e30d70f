#include "database/DBRows.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "database/DBInterface.h"
#include "util/TextConversion.h"

const char* DBRows::Cell(int row, int column) const {
  size_t index = static_cast<size_t>(row) * columns_ + column;
  return null_[index] ? nullptr : cells_[index].c_str();
}

int DBRows::Int(int row, int column) const {
  const char* cell = Cell(row, column);
  return cell ? std::atoi(cell) : 0;
}

std::u16string DBRows::Text(int row, int column) const {
  const char* cell = Cell(row, column);
  return cell ? Utf8ToUtf16(cell) : std::u16string();
}

void DBRows::AddCell(const char* text) {
  cells_.emplace_back(text ? text : "");
  null_.push_back(text == nullptr);
}

namespace {

struct StatementFinalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

}  // namespace

// Only the first statement of the text runs. The statement is finalized on
// every path, the error text copied first, since finalizing may reset it.
DBRows DBInterface::RowsOf(const char* statement, int maxRows) {
  CheckNotInProgressHandler();
  sqlite3_stmt* prepared = nullptr;
  int code = sqlite3_prepare_v2(connection_, statement, -1, &prepared, nullptr);
  std::unique_ptr<sqlite3_stmt, StatementFinalize> owner(prepared);
  if (code != SQLITE_OK) Fail(code, sqlite3_mprintf("%s", sqlite3_errmsg(connection_)), statement);
  if (!prepared) return DBRows();
  DBRows rows(sqlite3_column_count(prepared));
  while (rows.Rows() < maxRows) {
    code = sqlite3_step(prepared);
    if (code == SQLITE_DONE) break;
    if (code != SQLITE_ROW) Fail(code, sqlite3_mprintf("%s", sqlite3_errmsg(connection_)), statement);
    for (int column = 0; column < rows.Columns(); ++column) {
      // An integer is written here, saving SQLite a text copy of it.
      if (sqlite3_column_type(prepared, column) == SQLITE_INTEGER)
        rows.AddCell(std::to_string(sqlite3_column_int64(prepared, column)).c_str());
      else rows.AddCell(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column)));
    }
  }
  return rows;
}

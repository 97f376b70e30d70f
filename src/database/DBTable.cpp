/*
 * Frees the table that SQLite allocated, which is owned by one DBTable at a time: a move hands the
 * pointer over and leaves the source empty, so only one destructor frees it.
 */
#include "database/DBTable.h"

#include <sqlite3.h>

#include <cstdlib>
#include <utility>

#include "util/TextConversion.h"

DBTable::~DBTable() {
  if (cells_) sqlite3_free_table(cells_);
}

DBTable::DBTable(DBTable&& other) noexcept
    : cells_(std::exchange(other.cells_, nullptr)),
      rows_(std::exchange(other.rows_, 0)),
      columns_(std::exchange(other.columns_, 0)) {}

DBTable& DBTable::operator=(DBTable&& other) noexcept {
  if (this != &other) {
    // The table held before is freed first, else it would leak.
    if (cells_) sqlite3_free_table(cells_);
    cells_ = std::exchange(other.cells_, nullptr);
    rows_ = std::exchange(other.rows_, 0);
    columns_ = std::exchange(other.columns_, 0);
  }
  return *this;
}

int DBTable::Int(int row, int column) const {
  // Cell already skips the header row.
  const char* cell = Cell(row, column);
  return cell ? std::atoi(cell) : 0;
}

double DBTable::Double(int row, int column) const {
  const char* cell = Cell(row, column);
  return cell ? std::atof(cell) : 0.0;
}

std::u16string DBTable::Text(int row, int column) const {
  const char* cell = Cell(row, column);
  return cell ? Utf8ToUtf16(cell) : std::u16string();
}

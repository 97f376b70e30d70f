#pragma once
// One row of a statement while it is stepped, read in place: a cell is
// converted only when the caller asks for it, so reading a few columns of
// many rows costs those columns alone. A row is valid until the next step.

#include <functional>

struct sqlite3_stmt;

class DBRow {
 public:
  explicit DBRow(sqlite3_stmt* statement) : statement_(statement) {}

  // The cell as SQLite converts it to an integer; NULL is 0.
  int Int(int column) const;
  // The cell as UTF-8 text; nullptr for an SQL NULL.
  const char* Cell(int column) const;

 private:
  sqlite3_stmt* statement_;
};

// What a caller does with each row a stepped statement yields.
using RowReader = std::function<void(const DBRow&)>;

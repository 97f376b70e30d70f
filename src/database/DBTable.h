#pragma once
// A whole result of one query as SQLite's table of texts: the column names
// first, then the cells row by row. Owns the table and releases it.

#include <string>

class DBTable {
 public:
  DBTable() = default;
  DBTable(char** cells, int rows, int columns) : cells_(cells), rows_(rows), columns_(columns) {}
  ~DBTable();
  DBTable(DBTable&& other) noexcept;
  DBTable& operator=(DBTable&& other) noexcept;
  DBTable(const DBTable&) = delete;
  DBTable& operator=(const DBTable&) = delete;

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  // Data rows count from 0; nullptr for an SQL NULL.
  const char* Cell(int row, int column) const { return cells_[(row + 1) * columns_ + column]; }
  // The cell read as atoi and atof read it; NULL is 0.
  int Int(int row, int column) const;
  double Double(int row, int column) const;
  // The cell as wide text; NULL is the empty text.
  std::u16string Text(int row, int column) const;

 private:
  char** cells_ = nullptr;
  int rows_ = 0;
  int columns_ = 0;
};

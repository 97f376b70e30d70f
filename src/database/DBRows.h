#pragma once
// The first rows of a query, read by stepping the statement and kept as
// UTF-8 texts; a cell of SQL NULL reads as nullptr.

#include <string>
#include <vector>

class DBRows {
 public:
  DBRows() = default;
  explicit DBRows(int columns) : columns_(columns) {}

  int Rows() const { return columns_ > 0 ? static_cast<int>(cells_.size()) / columns_ : 0; }
  int Columns() const { return columns_; }
  const char* Cell(int row, int column) const;
  // The cell read as atoi reads it; NULL is 0.
  int Int(int row, int column) const;
  // The cell as wide text; NULL is the empty text.
  std::u16string Text(int row, int column) const;

  void AddCell(const char* text);

 private:
  int columns_ = 0;
  std::vector<std::string> cells_;
  std::vector<bool> null_;
};

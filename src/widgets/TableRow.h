#pragma once
// One row of a Table: its cells left to right, the width the row gives each
// cell's column, and each cell's flags.

#include <memory>
#include <vector>

#include "widgets/TableColumn.h"

// Cell flag: the cell ends at its column's right edge.
constexpr int CellRightAligned = 1;

class TableRow {
 public:
  TableRow() = default;
  TableRow(TableRow&&) = default;
  TableRow& operator=(TableRow&&) = default;
  TableRow(const TableRow&) = delete;
  TableRow& operator=(const TableRow&) = delete;

  // The cell's own width becomes its column width in this row.
  void AddCell(std::unique_ptr<TableColumn> cell, int flags);

  // Narrows every cell wider than its entry of widths (cells are never
  // widened) and records the cells' widths; final first takes widths as the
  // row's column widths, so narrowed cells are then the only ones recorded
  // as they are. True when a cell was narrowed.
  bool ApplyWidths(const std::vector<int>& widths, bool final);

  // Cells 8 pixels apart, each at the start of its column or, right-aligned,
  // against its end.
  void Draw() const;

  // The tallest cell.
  int GetHeight() const;
  const std::vector<int>& ColumnWidths() const { return columnWidths_; }

 private:
  std::vector<int> columnWidths_;
  std::vector<int> flags_;
  std::vector<std::unique_ptr<TableColumn>> cells_;
};

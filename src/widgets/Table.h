#pragma once
// A small grid of text and icon cells (the hover information panel). Columns
// are as wide as their widest cell; a table wider than its maximum width
// narrows its widest column once and lets wrapped text re-flow, and may still
// end wider. Rows stand 4 pixels apart, cells 8. The layout is made lazily,
// before the first measurement or drawing after a change.

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "widgets/Font.h"
#include "widgets/TableRow.h"

class Table {
 public:
  // maxWidth 0: no limit.
  explicit Table(int maxWidth) : maxWidth_(maxWidth) {}
  Table(Table&&) = default;
  Table& operator=(Table&&) = default;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  void AddRow() { rows_.emplace_back(); }
  // Append a cell to the last row (starting the first row when there is
  // none). width 0 gives the cell its natural width.
  void AddText(const std::u16string& text, const Font& font, int flags, int width);
  void AddIcons(const std::vector<GLuint>& textures, int iconSize, int flags, int width);
  void AddCell(std::unique_ptr<TableColumn> cell, int flags);

  // One entry per column of the longest row: the widest any row gives it, as
  // recorded now (it does not lay out: before Layout, the cells' own widths).
  std::vector<int> GetColumnWidths() const;
  // The columns' widths added up, without the gaps between them.
  int GetWidth();
  // The rows' heights and the gaps between them.
  int GetHeight();
  void Layout();
  // Draws at the current origin, the table's top-left corner.
  void Draw();

 private:
  std::vector<TableRow> rows_;
  int maxWidth_;
  bool laidOut_ = false;
};

/*
 * Keeps each cell's column width and flags parallel to its cells. Table's layout narrows the cells
 * through ApplyWidths, and Draw places each cell by its column's width and flags.
 */
#include "widgets/TableRow.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

constexpr int ColumnGap = 8;

}  // namespace

void TableRow::AddCell(std::unique_ptr<TableColumn> cell, int flags) {
  // A cell's own width is its column width until the layout runs.
  columnWidths_.push_back(cell->GetWidth());
  flags_.push_back(flags);
  cells_.push_back(std::move(cell));
}

bool TableRow::ApplyWidths(const std::vector<int>& widths, bool final) {
  if (final) columnWidths_ = widths;
  bool changed = false;
  for (size_t j = 0; j < cells_.size(); ++j) {
    TableColumn& cell = *cells_[j];
    // widths needs an entry for each of this row's cells; GetColumnWidths gives one for every
    // column of the longest row.
    if (cell.GetWidth() > widths[j]) {
      cell.SetWidth(widths[j]);
      changed = true;
      columnWidths_[j] = cell.GetWidth();
    } else if (!final) {
      columnWidths_[j] = cell.GetWidth();
    }
  }
  return changed;
}

void TableRow::Draw() const {
  glPushMatrix();
  int start = 0;
  for (size_t j = 0; j < cells_.size(); ++j) {
    int x = start;
    // Right alignment shifts the cell by the slack: a 100-pixel column holding a 60-pixel cell
    // puts it 40 pixels in.
    if (flags_[j] & CellRightAligned) x += columnWidths_[j] - cells_[j]->GetWidth();
    glPushMatrix();
    glTranslatef(static_cast<float>(x), 0, 0);
    cells_[j]->Draw();
    glPopMatrix();
    // The next column starts after this column's width and the 8-pixel gap.
    start += columnWidths_[j] + ColumnGap;
  }
  glPopMatrix();
}

int TableRow::GetHeight() const {
  int height = 0;
  for (const auto& cell : cells_) height = std::max(height, cell->GetHeight());
  return height;
}

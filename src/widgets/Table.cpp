/*
 * Builds a table row by row and lays it out lazily. Layout starts from each column's widest cell.
 * If the total exceeds the maximum, it narrows the widest column once. It then applies the widths
 * to every row, re-reading them after each pass because wrapped cells may shrink, until nothing
 * narrows or ten passes are done. A final pass records the settled widths in every row.
 */
#include "widgets/Table.h"

#include <algorithm>
#include <numeric>

#include "widgets/IconColumn.h"
#include "widgets/TextColumn.h"

namespace {

constexpr int RowGap = 4;
// Narrowing stops here, so that a column keeps room for something.
constexpr int NarrowestColumn = 10;
constexpr int SettlingPasses = 10;

}  // namespace

void Table::AddText(const std::u16string& text, const Font& font, int flags, int width) {
  AddCell(std::make_unique<TextColumn>(text, font, width), flags);
}

void Table::AddIcons(const std::vector<GLuint>& textures, int iconSize, int flags, int width) {
  AddCell(std::make_unique<IconColumn>(textures, iconSize, width), flags);
}

void Table::AddCell(std::unique_ptr<TableColumn> cell, int flags) {
  if (rows_.empty()) AddRow();
  rows_.back().AddCell(std::move(cell), flags);
  // Any new cell makes the layout stale.
  laidOut_ = false;
}

std::vector<int> Table::GetColumnWidths() const {
  std::vector<int> widths;
  for (const TableRow& row : rows_) {
    const std::vector<int>& own = row.ColumnWidths();
    if (own.size() > widths.size()) widths.resize(own.size(), 0);
    for (size_t j = 0; j < own.size(); ++j) widths[j] = std::max(widths[j], own[j]);
  }
  return widths;
}

int Table::GetWidth() {
  if (!laidOut_) Layout();
  std::vector<int> widths = GetColumnWidths();
  return std::accumulate(widths.begin(), widths.end(), 0);
}

int Table::GetHeight() {
  if (!laidOut_) Layout();
  int height = 0;
  // The gap is added only between rows, never after the last.
  for (size_t i = 0; i < rows_.size(); ++i) height += (i > 0 ? RowGap : 0) + rows_[i].GetHeight();
  return height;
}

void Table::Layout() {
  std::vector<int> widths = GetColumnWidths();
  int total = std::accumulate(widths.begin(), widths.end(), 0);
  if (maxWidth_ != 0 && total > maxWidth_) {
    auto widest = std::max_element(widths.begin(), widths.end());
    // The cut is a quarter of the excess, at least 1. For widths 300 and 200 with a maximum of
    // 400, the cut is 100 / 4 = 25, leaving 275. It never goes below min(widest, 10).
    int narrower = *widest - std::max(1, (total - maxWidth_) / 4);
    *widest = std::max(narrower, std::min(*widest, NarrowestColumn));
  }
  for (int pass = 0; pass < SettlingPasses; ++pass) {
    int changed = 0;
    for (TableRow& row : rows_) changed += row.ApplyWidths(widths, false);
    if (changed == 0) break;
    widths = GetColumnWidths();
    // With no maximum, only one pass is made.
    if (maxWidth_ == 0) break;
  }
  for (TableRow& row : rows_) row.ApplyWidths(widths, true);
  laidOut_ = true;
}

void Table::Draw() {
  if (!laidOut_) Layout();
  glPushMatrix();
  for (const TableRow& row : rows_) {
    row.Draw();
    glTranslatef(0, static_cast<float>(row.GetHeight() + RowGap), 0);
  }
  glPopMatrix();
}

/*
 * Holds the side panel's rows and answers for them: lookups, hit tests, hover, scrolling and
 * drawing. AddRow widens the column to the widest row, and each separator raises sectionCounter_,
 * which file and tag rows added later take as their section. Vertical walks start at firstVisible
 * below the title and stop at the screen's bottom, giving hidden rows no height. HitTest, the
 * scroll calls and Draw all share firstVisible and hovered.
 */
#include "widgets/ListView.h"

#include <GL/gl.h>

#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "widgets/Fonts.h"
#include "widgets/LVDirTuple.h"
#include "widgets/LVHistoryTuple.h"
#include "widgets/LVSeparator.h"
#include "widgets/LVTagTuple.h"
#include "widgets/LVTuple.h"
#include "widgets/TexturedQuad.h"

// margin_ is the width of the screen-edge strip that HitTest answers with HitCloseList.
ListView::ListView(const std::u16string& title, int screenWidth, int screenHeight, int side)
    : side(side),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      margin_(g_settings.GetInt(HotSpotSize)),
      title_(title, g_fonts.ListTitleFont, 0) {}

void ListView::AddRow(std::unique_ptr<LVItem> row) {
  contentWidth_ = std::max(contentWidth_, row->GetWidth());
  rows_.push_back(std::move(row));
}

void ListView::AddFileRow(int id, Image* image) {
  AddRow(std::make_unique<LVTuple>(this, id, sectionCounter_, image));
}

void ListView::AddTagRow(int id, const std::u16string& name, const std::u16string& label) {
  if (!name.empty() && name[0] == u'.') return;
  AddRow(std::make_unique<LVTagTuple>(this, id, sectionCounter_, name, label.empty() ? name : label));
}

void ListView::AddHistoryRow(int id, const std::u16string& text) {
  AddRow(std::make_unique<LVHistoryTuple>(this, id, text));
}

void ListView::AddDirRow(const std::u16string& name) { AddRow(std::make_unique<LVDirTuple>(this, name)); }

void ListView::AddSeparator(const std::u16string& title) {
  AddRow(std::make_unique<LVSeparator>(this, title));
  // Rows before the first separator are section 0 and those after it section 1; the separator
  // itself keeps SeparatorRow.
  ++sectionCounter_;
}

void ListView::AddBlankSeparator() { AddSeparator(u""); }

int ListView::GetSectionOfId(int id) const {
  for (const auto& row : rows_)
    if (row->id == id) return row->section;
  return -1;
}

std::u16string ListView::GetTextOfId(int id) const {
  for (const auto& row : rows_)
    if (row->id == id) return row->GetText();
  return u"";
}

std::vector<std::u16string> ListView::GetSelectedTexts() const { return GetSelectedTextsByFlag(0, false); }

std::vector<std::u16string> ListView::GetSelectedTextsByFlag(int mask, bool set) const {
  std::vector<std::u16string> texts;
  for (const auto& row : rows_) {
    // A selected row is kept when "id has some bit of mask" equals set. Mask 0 makes that test
    // false, so GetSelectedTexts keeps every selected row; mask 0x10000 with set true keeps only
    // ids carrying bit 16.
    if (!row->IsSelected() || ((row->id & mask) != 0) != set) continue;
    std::u16string text = row->GetText();
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

int ListView::TitleHeight() const { return title_.Valid() ? g_fonts.ListTitleFont.LineHeight() : 0; }

bool ListView::IsOverPanel(float x, float) const {
  const int outer = margin_ + PanelWidth() + 28;
  if (side == ListLeft) return x <= outer;
  if (side == ListRight) return x >= screenWidth_ - outer;
  return false;
}

int ListView::RowAt(float x, float y) const {
  const int w = PanelWidth();
  // Both edges are exclusive. Example: screen 1024, margin 10, width 192 on the right gives 1024 -
  // 10 - 192 - 20 = 802.
  const float left = side == ListLeft ? margin_ + 8 : screenWidth_ - margin_ - w - 20;
  if (x <= left || x >= left + w) return -1;
  const int top = TitleHeight();
  int bottom = top;
  for (int i = firstVisible; i < RowCount() && bottom < screenHeight_; ++i) {
    if (rows_[i]->hidden) continue;
    bottom += rows_[i]->GetHeight();
    if (y < bottom && y >= top) return i;
  }
  return -1;
}

bool ListView::UpdateHover(float x, float y) {
  int row = RowAt(x, y);
  if (row >= 0 && rows_[row]->id == NoListRow) row = -1;
  const bool changed = row != hovered;
  hovered = row;
  return changed;
}

int ListView::EndOfPage() const {
  int y = TitleHeight(), i = firstVisible;
  for (; i < RowCount() && y < screenHeight_; ++i) y += Height(i);
  return i;
}

ListView::Thumb ListView::ThumbBounds(int end) const {
  const int top = TitleHeight();
  const float n = RowCount(), track = screenHeight_ - top - 8;
  // Example: 100 rows (hidden ones counted), page 20 to 40, title 30, screen 768: the track is 730
  // and the thumb runs from 176 to 322. Callers check that the list is not empty, since n divides.
  return {static_cast<int>(top + firstVisible / n * track), static_cast<int>(top + end / n * track)};
}

void ListView::ToggleSection(int separator) {
  for (int i = separator + 1; i < RowCount() && rows_[i]->id != SeparatorRow; ++i)
    rows_[i]->hidden = !rows_[i]->hidden;
}

// Clicks: a separator folds or unfolds its section, a directory row becomes
// selected, and the scroll-bar column pages above or below the thumb (also
// without a click, for drops that end there).
int ListView::HitTest(float x, float y, bool click) {
  // On both sides the scroll-bar column is the 20 pixels right of the row column, and the panel
  // reaches from the screen edge to the HitOutside boundary, the same span Draw's background
  // covers.
  const int w = PanelWidth(), m = margin_, W = screenWidth_;
  bool scrollBar;
  if (side == ListRight) {
    if (x >= W - m) return HitCloseList;
    if (x < W - m - w - 28) return HitOutside;
    scrollBar = x > W - m - 20;
  } else {
    if (x < m) return HitCloseList;
    if (x > m + w + 28) return HitOutside;
    scrollBar = x > m + w + 8;
  }
  if (scrollBar) {
    if (rows_.empty()) return HitNothing;
    // The thumb is measured before paging. A press inside it answers HitThumb, so the caller can
    // start a ScrollTo drag.
    const Thumb thumb = ThumbBounds(EndOfPage());
    if (y < thumb.top) PageUp();
    if (y > thumb.bottom) PageDown();
    return thumb.top < y && y < thumb.bottom ? HitThumb : HitNothing;
  }
  const int index = RowAt(x, y);
  if (index < 0) return HitNothing;
  LVItem& row = *rows_[index];
  // Without a click these rows only report their id, so hovering and drops neither fold nor
  // select.
  if (click && row.id == SeparatorRow) {
    ToggleSection(index);
    return HitSectionFold;
  }
  if (click && row.id == DirectoryRow) row.SetSelected(true);
  return row.id;
}

void ListView::Wheel(int notches) {
  const int n = RowCount();
  int bottom = TitleHeight(), below = 0;
  for (int i = firstVisible; i < n && below < 5; ++i) {
    if (rows_[i]->hidden) continue;
    bottom += rows_[i]->GetHeight();
    if (bottom >= screenHeight_) ++below;
  }
  // Up moves 5 rows a notch. Down moves by the non-hidden rows at or past the bottom edge, counted
  // up to 5 whatever the notch count, so a list already ending on screen stays put; one notch with
  // 3 such rows moves 3.
  const int first = std::max(0, firstVisible + std::min(below, 5 * notches));
  firstVisible = first >= n ? std::max(0, n - 1) : first;
}

void ListView::ScrollTo(float dy, int startRow) {
  const int n = RowCount();
  // A window too low for a track still scrolls, a pixel a row.
  const float track = std::max(1, screenHeight_ - TitleHeight() - 16);
  // Example: 200 rows, track 600 and dy 30 move 10 rows past startRow.
  firstVisible = static_cast<int>(std::clamp(startRow + n * dy / track, 0.0f, static_cast<float>(n)));
  ClampScroll();
  firstVisible = std::max(0, firstVisible);
  RequestRedraw(RedrawFrame);
}

// The same first row as stepping it back one at a time while every row from
// it to the end fits above the bottom margin, in one walk down and one up.
void ListView::ClampScroll() {
  const int n = RowCount(), limit = screenHeight_ - 8;
  firstVisible = std::min(firstVisible, n);
  if (firstVisible <= 0) return;
  // Example: title 30, limit 760, 20-pixel rows summing to 700 from the first visible one. The
  // walk back adds rows while the sum is at most 760, so 720, 740, 760 and a last one reaching 780
  // bring in four rows.
  int bottom = TitleHeight();
  for (int i = firstVisible; i < n; ++i) {
    bottom += Height(i);
    if (bottom > limit) return;
  }
  while (firstVisible > 0 && bottom <= limit) bottom += Height(--firstVisible);
}

// The last row that starts on the page, possibly cut, leads the next page.
void ListView::PageDown() {
  if (rows_.empty()) return;
  int bottom = TitleHeight(), last = firstVisible;
  // Summing starts at the row after the first. Example: title 30, screen 768, 20-pixel rows, first
  // row 0: row 36 gives 750 and row 37 would reach 770, so row 36 leads the next page.
  for (int i = firstVisible + 1; i < RowCount(); ++i) {
    bottom += Height(i);
    if (bottom >= screenHeight_) break;
    last = i;
  }
  firstVisible = last;
  ClampScroll();
  RequestRedraw(RedrawFrame);
}

// The first row of the page ends the previous one.
void ListView::PageUp() {
  if (rows_.empty()) return;
  int top = TitleHeight(), first = firstVisible;
  for (int i = std::min(firstVisible, RowCount()) - 1; i >= 0; --i) {
    top += Height(i);
    if (top >= screenHeight_) break;
    first = i;
  }
  firstVisible = first;
  RequestRedraw(RedrawFrame);
}

// A row taller than the panel ends up first; a row past the end changes
// nothing.
void ListView::EnsureVisible(int index) {
  if (index < 0 || index >= RowCount()) return;
  if (index < firstVisible) {
    firstVisible = index;
    return;
  }
  int bottom = TitleHeight();
  // Example: 20-pixel rows, title 30, screen 768, first row 0, index 40: the sum is 850, and
  // dropping five rows brings it to 750, so row 5 becomes first.
  for (int i = firstVisible; i <= index; ++i) bottom += Height(i);
  while (bottom > screenHeight_ && firstVisible < index) bottom -= Height(firstVisible++);
}

int ListView::MoveHover(int step) {
  const int n = RowCount(), direction = step < 0 ? -1 : 1;
  auto next = [&](int from, int towards) {
    for (int i = from + towards; i >= 0 && i < n; i += towards)
      if (Hoverable(i)) return i;
    return -1;
  };
  int row = hovered;
  int moves = std::abs(step);
  if (row < 0 || row >= n || !Hoverable(row)) {
    // Nothing hovered yet: the first hoverable row on the page is the first move.
    row = next(std::min(firstVisible, n) - 1, 1);
    if (row < 0) row = next(std::min(firstVisible, n), -1);
    moves = std::max(0, moves - 1);
  }
  // Each move goes to the next hoverable row in step's direction and stops at the ends. Step 0
  // keeps the hovered row, or lands on the first hoverable row on the page.
  for (int k = 0; k < moves && row >= 0; ++k) {
    const int to = next(row, direction);
    if (to < 0) break;
    row = to;
  }
  hovered = row;
  EnsureVisible(row);
  return row;
}

int ListView::DrawRows() const {
  const int w = PanelWidth();
  int y = TitleHeight(), i = firstVisible;
  for (; i < RowCount() && y < screenHeight_; ++i) {
    const LVItem& row = *rows_[i];
    if (row.hidden) continue;
    const int height = row.GetHeight();
    const bool selected = row.IsSelected();
    glPushMatrix();
    glTranslatef(0, y, 0);
    // Separators and NoListRow rows get no white bar; a selected row keeps its red text on the
    // bar.
    if (i == hovered && (row.id >= 0 || row.id == DirectoryRow)) {
      glDisable(GL_TEXTURE_2D);
      glDisable(GL_BLEND);
      glColor3f(1, 1, 1);
      DrawTexturedQuad(0, 0, w, height);
      row.Draw(selected ? RowSelected : RowHovered);
    } else {
      row.Draw(selected ? RowSelected : RowPlain);
    }
    glPopMatrix();
    y += height;
  }
  return i;
}

bool ListView::Draw() {
  const int w = PanelWidth(), m = margin_, W = screenWidth_, H = screenHeight_;
  const bool left = side == ListLeft;
  background_.width = m + w + 28;
  background_.height = H;
  // The projection's origin is the screen centre, so window positions are shifted by half the
  // screen.
  const int origin = left ? m + 8 - W / 2 : W / 2 - w - 20 - m;
  // At slideIn 0 the panel sits one column width further toward its edge; at 1 it is in place.
  const int slide = static_cast<int>((1 - slideIn.current) * (left ? -w : w));
  glPushMatrix();
  glTranslatef(origin + slide, -(H / 2), 0);

  glPushMatrix();
  glTranslatef(left ? -8 - m : -8, 0, 0);
  DrawRoundedPanel(background_);
  glPopMatrix();
  title_.Draw(1, 0, 0);
  const int end = DrawRows();
  if (!rows_.empty()) {
    const Thumb thumb = ThumbBounds(end);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(1, 1, 1);
    DrawTexturedQuad(w + 4, thumb.top, 8, thumb.bottom - thumb.top);
  }
  glPopMatrix();
  // The slide advances after drawing, so this frame shows the old position.
  return slideIn.Step();
}

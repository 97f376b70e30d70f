#pragma once
// The side list panel of the main screen: a full-height translucent panel that
// slides in from the left or right screen edge with a red title, a column of
// rows and a thin scroll bar. It owns its rows. Pointer positions are window
// pixels from the top-left corner; drawing happens in the shell's projection.
//
// Rows of a collapsed section stay in the list (indices and the row count do
// not change) but every walk below skips them. Walks start at the first
// visible row and end at the panel's bottom, so a frame costs the visible rows
// only, however long the list.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "widgets/LVItem.h"
#include "widgets/RoundedPanel.h"
#include "widgets/SmoothValue.h"
#include "widgets/Text.h"

enum ListViewSide { ListLeft = 0, ListRight = 1 };

// What HitTest answers besides a row's id.
enum ListHit {
  HitCloseList = -666,   // the edge strip beside the screen edge
  HitOutside = -667,     // beyond the panel's inner edge
  HitSectionFold = -668, // a click folded or unfolded a section
  HitNothing = -669,     // no row, or the scroll-bar column beside the thumb
  HitThumb = -670,       // the scroll-bar thumb: a thumb drag begins
};

class ListView {
 public:
  ListView(const std::u16string& title, int screenWidth, int screenHeight, int side);
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;

  void AddFileRow(int id, Image* image);
  // A name starting with "." adds nothing; an empty label shows the name.
  void AddTagRow(int id, const std::u16string& name, const std::u16string& label);
  void AddHistoryRow(int id, const std::u16string& text);
  void AddDirRow(const std::u16string& name);
  // Both start a new section.
  void AddSeparator(const std::u16string& title);
  void AddBlankSeparator();
  // Appends any row and widens the panel to it.
  void AddRow(std::unique_ptr<LVItem> row);

  // Of the first row with this id: its section (-1 when none), its text.
  int GetSectionOfId(int id) const;
  std::u16string GetTextOfId(int id) const;
  // The non-empty texts of the selected rows, in row order; ByFlag keeps the
  // rows whose id has some bit of mask (set) or none of them (!set).
  std::vector<std::u16string> GetSelectedTexts() const;
  std::vector<std::u16string> GetSelectedTextsByFlag(int mask, bool set) const;

  // Only x is tested.
  bool IsOverPanel(float x, float y) const;
  // Index of the non-hidden row under a point inside the row column, or -1.
  int RowAt(float x, float y) const;
  // Returns whether the hovered row changed; redrawing is the caller's.
  bool UpdateHover(float x, float y);
  // A row's id or a ListHit; see the .cpp for what a click does.
  int HitTest(float x, float y, bool click);
  // -1 up, +1 down: 5 rows a notch, no further down than the rows that
  // still reach below the bottom edge.
  void Wheel(int notches);
  // Thumb drag: dy pixels of pointer travel since the drag began at startRow.
  void ScrollTo(float dy, int startRow);
  void PageDown();
  void PageUp();
  void EnsureVisible(int index);
  // Pulls the first visible row back while the rows from it on leave room
  // below them.
  void ClampScroll();
  // Moves the hovered row by step rows that can be hovered (not hidden, id
  // not -1), stopping at either end, and scrolls to it. Returns the hovered
  // row, -1 when no row can be hovered.
  int MoveHover(int step);

  // Draws the panel and advances the slide-in; true while it still moves.
  bool Draw();

  int ScreenWidth() const { return screenWidth_; }
  // The row column's width: at least 192, as wide as the widest row.
  int PanelWidth() const { return std::max(192, contentWidth_); }
  // The title's height, 0 without a title.
  int TitleHeight() const;
  int RowCount() const { return static_cast<int>(rows_.size()); }
  LVItem& Row(int index) const { return *rows_[index]; }

  int firstVisible = 0;
  int side;
  int hovered = -1;
  SmoothValue slideIn{1.0f, 1.0f, 0.0f, 0.1f, true};

 private:
  struct Thumb {
    int top, bottom;
  };
  // The index after the last row that fits from the first visible one on.
  int EndOfPage() const;
  // The thumb's top and bottom in window pixels, given EndOfPage (non-empty list).
  Thumb ThumbBounds(int end) const;
  bool Hoverable(int index) const { return !rows_[index]->hidden && rows_[index]->id != NoListRow; }
  int Height(int index) const { return rows_[index]->hidden ? 0 : rows_[index]->GetHeight(); }
  // Draws the rows of the page; returns EndOfPage.
  int DrawRows() const;
  void ToggleSection(int separator);

  int sectionCounter_ = 0;
  int screenWidth_;
  int screenHeight_;
  int contentWidth_ = 0;
  int margin_;
  std::vector<std::unique_ptr<LVItem>> rows_;
  RoundedPanel background_{0, 0, 8, 0, 0, 0, 0.85f};
  Text title_;
};

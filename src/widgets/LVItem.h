#pragma once
// One row of a side list panel. The list owns its rows, asks them only through
// these virtual operations, and walks them in the order they were added. A row
// draws at the current origin, its top-left corner.

#include <string>

class Image;
class ListView;

// Ids and sections with a fixed meaning.
enum ListRowValue {
  NoListRow = -1,          // an id that is never hovered
  SeparatorRow = -2,       // id and section of a separator
  DirectoryRow = -3,       // id and section of a directory row
  HistorySection = -4,     // section of a history row
};

// How the list asks a row to draw its text.
enum ListRowStyle {
  RowPlain = 0,     // white
  RowSelected = 1,  // red
  RowHovered = 2,   // black, on the list's white hover bar
};

class LVItem {
 public:
  // owner is not owned and outlives the row.
  LVItem(ListView* owner, int id, int section) : owner_(owner), id(id), section(section) {}
  virtual ~LVItem() = default;
  LVItem(const LVItem&) = delete;
  LVItem& operator=(const LVItem&) = delete;

  // The text that callers collect for the row.
  virtual std::u16string GetText() const { return u""; }
  virtual void Draw(int /*style*/) const {}
  virtual int GetWidth() const { return 0; }
  virtual int GetHeight() const { return 0; }
  // The picture of a file row.
  virtual Image* GetImage() const { return nullptr; }
  virtual bool IsSelected() const { return false; }
  virtual void SetSelected(bool) {}

  ListView& Owner() const { return *owner_; }

 private:
  ListView* owner_;

 public:
  // Tag-row ids may carry the caller's flag bits above bit 15.
  int id;
  int section;
  // Set while the row's section is collapsed: neither drawn nor hit.
  bool hidden = false;
};

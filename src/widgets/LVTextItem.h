#pragma once
// The common part of the rows that show one line of text in ListFont, at most
// half the screen wide: drawn white, red when selected, black when hovered.
// A row is measured when it is made (the panel is as wide as its widest
// row) but rendered only when it is first drawn (RowText): a list of
// thousands of tags shows a page of them, and rebuilding it must not render
// every row.

#include "widgets/LVItem.h"
#include "widgets/RowText.h"

class LVTextItem : public LVItem {
 public:
  LVTextItem(ListView* owner, int id, int section, const std::u16string& shown);

  void Draw(int style) const override;
  int GetWidth() const override { return text_.Width(); }
  int GetHeight() const override { return text_.Height(); }

 private:
  RowText text_;
};

// The rows that keep a selection flag of their own.
class LVSelectableItem : public LVTextItem {
 public:
  using LVTextItem::LVTextItem;

  bool IsSelected() const override { return selected_; }
  void SetSelected(bool selected) override { selected_ = selected; }

 private:
  bool selected_ = false;
};

#pragma once
// The common part of the rows that show one line of text in ListFont, at most
// half the screen wide: drawn white, red when selected, black when hovered.

#include "widgets/LVItem.h"

class LVTextItem : public LVItem {
 public:
  LVTextItem(ListView* owner, int id, int section, const std::u16string& shown);

  void Draw(int style) const override;
  int GetWidth() const override { return TextWidth(text_); }
  int GetHeight() const override { return TextHeight(text_); }

 private:
  Text text_;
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

#pragma once
// The head of a section: its title centred over a white line across the panel.
// Clicking it folds or unfolds the rows up to the next separator. Without a
// title it is an 11-pixel gap with the line 6 pixels below its top.

#include "widgets/LVItem.h"

class LVSeparator : public LVItem {
 public:
  LVSeparator(ListView* owner, const std::u16string& title);

  void Draw(int style) const override;
  int GetWidth() const override { return TextWidth(title_); }
  int GetHeight() const override { return TextHeight(title_) + 11; }

 private:
  Text title_;
};

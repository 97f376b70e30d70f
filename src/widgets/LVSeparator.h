#pragma once
// The head of a section: its title centred over a white line across the panel.
// Clicking it folds or unfolds the rows up to the next separator. Without a
// title it is an 11-pixel gap with the line 6 pixels below its top.

#include "widgets/LVItem.h"
#include "widgets/RowText.h"

class LVSeparator : public LVItem {
 public:
  LVSeparator(ListView* owner, const std::u16string& title);

  void Draw(int style) const override;
  int GetWidth() const override { return title_.Width(); }
  int GetHeight() const override { return title_.Height() + 11; }

 private:
  RowText title_;
};

#pragma once
// A history row: one earlier place, shown and given to the callers as its text.

#include "widgets/LVTextItem.h"

class LVHistoryTuple : public LVSelectableItem {
 public:
  LVHistoryTuple(ListView* owner, int id, const std::u16string& text)
      : LVSelectableItem(owner, id, HistorySection, text), text_(text) {}

  std::u16string GetText() const override { return text_; }

 private:
  std::u16string text_;
};

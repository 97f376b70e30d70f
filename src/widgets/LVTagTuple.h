#pragma once
// A tag row: shows its label, and gives its tag name to the callers.

#include "widgets/LVTextItem.h"

class LVTagTuple : public LVSelectableItem {
 public:
  LVTagTuple(ListView* owner, int id, int section, const std::u16string& name, const std::u16string& label)
      : LVSelectableItem(owner, id, section, label), name_(name) {}

  std::u16string GetText() const override { return name_; }

 private:
  std::u16string name_;
};

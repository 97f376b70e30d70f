#pragma once
// A directory row: a sub-folder to enter, shown as "<name>".

#include "widgets/LVTextItem.h"

class LVDirTuple : public LVSelectableItem {
 public:
  LVDirTuple(ListView* owner, const std::u16string& name)
      : LVSelectableItem(owner, DirectoryRow, DirectoryRow, u"<" + name + u">"), name_(name) {}

  std::u16string GetText() const override { return name_; }

 private:
  std::u16string name_;
};

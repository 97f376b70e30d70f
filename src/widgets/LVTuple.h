#pragma once
// A file row: one picture of the current view, shown by its file name. Its
// selection is the picture's own.

#include "widgets/LVTextItem.h"

class LVTuple : public LVTextItem {
 public:
  // image is not owned and outlives the row.
  LVTuple(ListView* owner, int id, int section, Image* image);

  std::u16string GetText() const override;
  Image* GetImage() const override { return image_; }
  bool IsSelected() const override;

 private:
  Image* image_;
};

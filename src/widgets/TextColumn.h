#pragma once
// A table cell of white text wrapped at the cell's width.

#include <string>

#include "widgets/TableColumn.h"
#include "widgets/TextBox.h"

class TextColumn : public TableColumn {
 public:
  // width 0: lines are cut only at newlines.
  TextColumn(const std::u16string& text, const Font& font, int width);

  void Draw() const override { box_.Draw(); }
  int GetWidth() const override { return box_.GetWidth(); }
  int GetHeight() const override { return box_.GetHeight(); }
  // Wraps the same text again within width.
  void SetWidth(int width) override;

 private:
  TextBox box_;
};

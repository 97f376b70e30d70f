#pragma once
// The text of a side list's row, in the list font: measured when the row is
// made, rendered into its texture only when the row is first drawn, so that a
// list of a hundred thousand rows costs a texture only for the rows shown.

#include <string>

#include "widgets/Text.h"

class RowText {
 public:
  // shown is drawn shortened in the middle when wider than maxWidth.
  RowText(const std::u16string& shown, int maxWidth);

  // The drawn width, 0 for an empty string; the font's line height while the
  // width is not 0, else 0.
  int Width() const { return width_; }
  int Height() const;
  // The rendered text, made when first asked for.
  const Text& Rendered() const;

 private:
  std::u16string shown_;
  int width_;
  mutable Text text_;
};

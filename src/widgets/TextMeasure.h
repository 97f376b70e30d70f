#pragma once
// What the text layouts need to know of a font: how wide a string is drawn and
// how far apart lines are. Font answers from its face; the layout tests give
// fixed figures, so wrapping and fitting are checked without a window.

#include <string>

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width in pixels of the string drawn on one line; 0 for the empty string.
  virtual int Width(const std::u16string& text) const = 0;
  // Distance in pixels from one line's top to the next one's.
  virtual int LineHeight() const = 0;
};

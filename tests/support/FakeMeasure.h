#pragma once
// A text measure with fixed figures, for layouts checked without a window:
// every character is 10 pixels wide except 'i' (4) and the blank (5); lines are
// 20 pixels apart.

#include "widgets/TextMeasure.h"

class FakeMeasure : public TextMeasure {
 public:
  int Width(const std::u16string& text) const override {
    int width = 0;
    for (char16_t c : text) width += c == u'i' ? 4 : c == u' ' ? 5 : 10;
    return width;
  }
  int LineHeight() const override { return 20; }
};

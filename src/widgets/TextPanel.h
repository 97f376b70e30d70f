#pragma once
// A TextBox with a frame: a black translucent rounded box fitted to the text,
// or a white outline at least 400 pixels wide around it; optionally a text
// cursor after the widest line. Owners build it like a TextBox, set the
// fields, and replace a whole panel by assigning a new one.

#include "widgets/TextBox.h"

class TextPanel : public TextBox {
 public:
  using TextBox::TextBox;

  // Outer size: the text (at least 400 wide for an outline) and the margin
  // on every side.
  int GetWidth() const;
  int GetHeight() const;
  // The frame at the current origin, the text inside the margin when the box
  // is valid, and with caret a 1-pixel cursor as tall as the text.
  void Draw(bool caret) const;

  bool fitToText = true;
  // Nominal width kept for the owner; sizing and drawing do not use it.
  int width = 0;
  // Between frame and text on every side; the fitted box's corner radius.
  int margin = 0;
};

#pragma once
// The pieces modal forms are drawn from: rectangles to place and hit-test
// controls, and the look of buttons, check boxes and field frames. Coordinates
// are pixels from the current GL origin, y downward.

#include "widgets/Text.h"

struct FormRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// A filled rectangle in a colour.
void DrawFormRect(const FormRect& rect, float r, float g, float b, float alpha);
// A 1-pixel outline just inside the rectangle.
void DrawFormOutline(const FormRect& rect, float r, float g, float b, float alpha);

// A text with its top-left corner at (x, y), in a grey level.
void DrawFormText(const Text& text, int x, int y, float grey);

struct FormButtonLook {
  bool enabled = true;
  bool focused = false;
  bool pressed = false;
  bool hovered = false;
};
// A push button with its label centred; a disabled one is greyed.
void DrawFormButton(const FormRect& rect, const Text& label, const FormButtonLook& look);
// A check box: a square the height of the rectangle, with a tick when
// checked, and the label to its right; the focus outlines the label.
void DrawFormCheckBox(const FormRect& rect, const Text& label, bool checked, bool focused);

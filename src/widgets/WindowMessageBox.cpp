/*
 * Lays out a message box once, at construction, and draws it every frame. The constructor wraps
 * the text to at most 520 pixels, or less on a narrow screen, and sizes every button to the widest
 * label. It then derives the panel size from those parts, centres the panel, and passes the right
 * and bottom edges of the button row to the form. Draw paints the panel, caption and text inside a
 * pushed translation, then pops it and draws the buttons from the form's rectangles in window
 * coordinates.
 */
#include "widgets/WindowMessageBox.h"

#include <GL/gl.h>

#include <algorithm>

#include "util/TextConversion.h"
#include "widgets/Fonts.h"

namespace {

constexpr int Margin = 20;
constexpr int MaxTextWidth = 520;
constexpr int MinButtonWidth = 96;
constexpr int ButtonGap = 10;
constexpr int MinWidth = 280;

}  // namespace

WindowMessageBox::WindowMessageBox(const std::string& caption, const std::string& text,
                                   MessageBoxButtons buttons, int screenWidth, int screenHeight)
    : form_(buttons), caption_(g_fonts.ListTitleFont, 0),
      text_(g_fonts.ListFont, std::max(std::min(MaxTextWidth, screenWidth - 4 * Margin), 1)) {
  caption_.Set(Utf8ToUtf16(caption));
  text_.SetText(Utf8ToUtf16(text), true);
  int buttonWidth = MinButtonWidth;
  for (const MessageBoxForm::Button& button : form_.Buttons()) {
    labels_.emplace_back(button.label, g_fonts.ListFont, 0);
    // Each label gets 32 pixels of padding, so a label narrower than 64 leaves the 96-pixel
    // minimum in force.
    buttonWidth = std::max(buttonWidth, labels_.back().Width() + 32);
  }
  const int buttonHeight = g_fonts.ListFont.LineHeight() + 14;
  const int buttonCount = static_cast<int>(labels_.size());
  const int buttonsWidth = buttonCount * buttonWidth + (buttonCount - 1) * ButtonGap;
  // Without a valid caption, the 12-pixel gap below it is dropped too, and the text starts right
  // at the top margin.
  const int captionHeight = caption_.Valid() ? caption_.Height() + 12 : 0;
  bounds_.width = std::max({MinWidth, caption_.Width(), text_.GetWidth(), buttonsWidth}) + 2 * Margin;
  bounds_.height = Margin + captionHeight + text_.GetHeight() + Margin + buttonHeight + Margin;
  bounds_.x = (screenWidth - bounds_.width) / 2;
  bounds_.y = (screenHeight - bounds_.height) / 2;
  form_.PlaceButtons(bounds_.x + bounds_.width - Margin, bounds_.y + bounds_.height - Margin - buttonHeight,
                     buttonWidth, buttonHeight, ButtonGap);
}

void WindowMessageBox::Draw() const {
  glPushMatrix();
  glTranslatef(static_cast<float>(bounds_.x), static_cast<float>(bounds_.y), 0);
  DrawRoundedPanel(RoundedPanel{bounds_.width, bounds_.height, 12, 0, 0, 0, 0.9f});
  glTranslatef(Margin, Margin, 0);
  if (caption_.Valid()) {
    caption_.Draw(1, 0.85f, 0.4f);
    glTranslatef(0, static_cast<float>(caption_.Height() + 12), 0);
  }
  text_.Draw();
  glPopMatrix();
  for (size_t i = 0; i < labels_.size(); ++i) {
    FormButtonLook look;
    // The first button is always drawn focused, whatever the pointer does.
    look.focused = i == 0;
    look.hovered = form_.Hovered() == static_cast<int>(i);
    look.pressed = look.hovered && form_.Pressed() == static_cast<int>(i);
    DrawFormButton(form_.Buttons()[i].rect, labels_[i], look);
  }
}

#pragma once
// A message box as the window shows it: caption, wrapped text and a row of
// buttons on a dark rounded panel, centred in a screen of the given size. Its
// form works in window coordinates, so mouse events need no translation.

#include <string>

#include "widgets/MessageBoxForm.h"
#include "widgets/RoundedPanel.h"
#include "widgets/Text.h"
#include "widgets/TextBox.h"

class WindowMessageBox {
 public:
  // caption and text are UTF-8, as ShowMessageBox takes them.
  WindowMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons,
                   int screenWidth, int screenHeight);

  MessageBoxForm& Form() { return form_; }
  // Draws from the window's top-left corner.
  void Draw() const;

 private:
  MessageBoxForm form_;
  Text caption_;
  TextBox text_;
  std::vector<Text> labels_;
  FormRect bounds_;
};

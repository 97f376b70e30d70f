#pragma once
// The "Edit IPTC data" form as the window shows it, centred in a screen of the
// given size: title bar, labels, the read-only path, the three text fields
// with their caret (and Caption's scroll bar), the check box and the buttons.

#include <string>
#include <vector>

#include "widgets/EditIPTCForm.h"
#include "widgets/Text.h"

class EditIPTCWindow {
 public:
  EditIPTCWindow(const IPTCInfo& record, const std::u16string& path, int screenWidth, int screenHeight);

  EditIPTCForm& Form() { return form_; }
  // The form's top-left corner in window pixels.
  int Left() const { return left_; }
  int Top() const { return top_; }
  // Draws from the window's top-left corner; caret tells whether the blinking
  // caret is in its shown phase.
  void Draw(bool caret);

 private:
  void DrawField(int control, bool caret);

  EditIPTCForm form_;
  int left_, top_;
  Text title_;
  Text path_;
  std::vector<Text> labels_;
  Text modifyTime_, save_, cancel_;
  // The lines each field shows, rendered again only when they change.
  std::vector<std::vector<Text>> rows_;
};

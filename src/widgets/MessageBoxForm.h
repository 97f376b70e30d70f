#pragma once
// What a message box in the window does with keys and clicks, apart from how
// it is drawn: Enter or Y answers OK or Yes, Escape or N answers Cancel or No
// (Escape closes a box with only OK as OK), a click answers with the button it
// was pressed and released on, and a quit request answers as nobody would.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "widgets/FormControls.h"

class MessageBoxForm {
 public:
  struct Button {
    std::u16string label;
    MessageBoxAnswer answer;
    FormRect rect;
  };

  explicit MessageBoxForm(MessageBoxButtons buttons);

  const std::vector<Button>& Buttons() const { return buttons_; }
  // Puts the buttons on one row, right-aligned to right, gap pixels apart.
  void PlaceButtons(int right, int top, int width, int height, int gap);

  void Key(const SDL_keysym& key);
  // Mouse positions in the box's coordinates.
  void Press(int x, int y);
  void Release(int x, int y);
  void Hover(int x, int y);
  void Quit();

  bool Done() const { return done_; }
  MessageBoxAnswer Answer() const { return answer_; }
  // The button under the mouse, and the one held down; -1 for none.
  int Hovered() const { return hovered_; }
  int Pressed() const { return pressed_; }

 private:
  int ButtonAt(int x, int y) const;
  bool Offers(MessageBoxAnswer answer) const;
  void Close(MessageBoxAnswer answer);

  MessageBoxButtons kind_;
  std::vector<Button> buttons_;
  bool done_ = false;
  MessageBoxAnswer answer_;
  int hovered_ = -1;
  int pressed_ = -1;
};

/*
 * Keeps a message box's buttons, its pointer press and its single answer. The answer starts as
 * UnattendedAnswer for the button kind, and Close sets it only once, so the first key, matching
 * press and release, or Quit decides it and later calls change nothing. Pointer calls find buttons
 * through the rects that PlaceButtons sets.
 */
#include "widgets/MessageBoxForm.h"

MessageBoxForm::MessageBoxForm(MessageBoxButtons buttons) : kind_(buttons), answer_(UnattendedAnswer(buttons)) {
  switch (buttons) {
    case MessageBoxOkCancel:
      buttons_ = {{u"OK", MessageBoxAnswerOk, {}}, {u"Cancel", MessageBoxAnswerCancel, {}}};
      break;
    case MessageBoxYesNo:
      buttons_ = {{u"Yes", MessageBoxAnswerYes, {}}, {u"No", MessageBoxAnswerNo, {}}};
      break;
    default:
      buttons_ = {{u"OK", MessageBoxAnswerOk, {}}};
      break;
  }
}

void MessageBoxForm::PlaceButtons(int right, int top, int width, int height, int gap) {
  // Buttons are right-aligned. Example: two 80-wide buttons, gap 10, right edge 500: x starts at
  // 330, giving 330 to 410 and 420 to 500.
  int x = right - static_cast<int>(buttons_.size()) * (width + gap) + gap;
  for (Button& button : buttons_) {
    button.rect = FormRect{x, top, width, height};
    x += width + gap;
  }
}

bool MessageBoxForm::Offers(MessageBoxAnswer answer) const {
  for (const Button& button : buttons_)
    if (button.answer == answer) return true;
  return false;
}

void MessageBoxForm::Close(MessageBoxAnswer answer) {
  if (done_) return;
  done_ = true;
  answer_ = answer;
}

void MessageBoxForm::Key(const SDL_keysym& key) {
  const MessageBoxAnswer yes = Offers(MessageBoxAnswerYes) ? MessageBoxAnswerYes : MessageBoxAnswerOk;
  const MessageBoxAnswer no = kind_ == MessageBoxYesNo ? MessageBoxAnswerNo : MessageBoxAnswerCancel;
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_y:
      Close(yes);
      break;
    case SDLK_ESCAPE:
      // An OK-only box answers Ok to Escape and ignores n; an OkCancel box maps both Escape and n
      // to Cancel.
      Close(Offers(no) ? no : MessageBoxAnswerOk);
      break;
    case SDLK_n:
      if (Offers(no)) Close(no);
      break;
    default:
      break;
  }
}

int MessageBoxForm::ButtonAt(int x, int y) const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].rect.Contains(x, y)) return static_cast<int>(i);
  return -1;
}

void MessageBoxForm::Press(int x, int y) { pressed_ = ButtonAt(x, y); }

void MessageBoxForm::Release(int x, int y) {
  const int released = ButtonAt(x, y);
  // A release off the pressed button closes nothing and drops the press.
  if (released >= 0 && released == pressed_) Close(buttons_[released].answer);
  pressed_ = -1;
}

void MessageBoxForm::Hover(int x, int y) { hovered_ = ButtonAt(x, y); }

void MessageBoxForm::Quit() { Close(UnattendedAnswer(kind_)); }

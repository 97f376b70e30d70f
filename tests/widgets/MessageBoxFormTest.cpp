/*
 * Drives MessageBoxForm without a window: a form built for one button set is fed keys, pointer
 * presses and releases, or a quit request, and Done and Answer report what settled it. For a
 * Yes/No or OK/Cancel box, Return, keypad Enter and y give the first answer, and n and Escape give
 * the second; an OK-only box takes Escape as OK but ignores n.
 */
#include "widgets/MessageBoxForm.h"

#include <gtest/gtest.h>

namespace {

// Zero-initialised, so only the key code is set and every other keysym field is zero.
SDL_keysym KeyOf(SDLKey sym) {
  SDL_keysym key = {};
  key.sym = sym;
  return key;
}

}  // namespace

TEST(MessageBoxFormTest, KeysAnswerWhatTheBoxOffers) {
  // Zero marks a box that stays open; Done is expected exactly when a case's answer is anything
  // else.
  constexpr MessageBoxAnswer Open = static_cast<MessageBoxAnswer>(0);
  const struct {
    MessageBoxButtons buttons;
    SDLKey key;
    MessageBoxAnswer answer;  // Open: the box stays open
  } cases[] = {
      {MessageBoxYesNo, SDLK_RETURN, MessageBoxAnswerYes},   {MessageBoxYesNo, SDLK_KP_ENTER, MessageBoxAnswerYes},
      {MessageBoxYesNo, SDLK_y, MessageBoxAnswerYes},        {MessageBoxYesNo, SDLK_n, MessageBoxAnswerNo},
      {MessageBoxYesNo, SDLK_ESCAPE, MessageBoxAnswerNo},    {MessageBoxYesNo, SDLK_SPACE, Open},
      {MessageBoxOkCancel, SDLK_RETURN, MessageBoxAnswerOk}, {MessageBoxOkCancel, SDLK_y, MessageBoxAnswerOk},
      {MessageBoxOkCancel, SDLK_n, MessageBoxAnswerCancel},  {MessageBoxOkCancel, SDLK_ESCAPE, MessageBoxAnswerCancel},
      {MessageBoxOk, SDLK_RETURN, MessageBoxAnswerOk},       {MessageBoxOk, SDLK_ESCAPE, MessageBoxAnswerOk},
      {MessageBoxOk, SDLK_n, Open},
  };
  for (const auto& c : cases) {
    MessageBoxForm form(c.buttons);
    form.Key(KeyOf(c.key));
    EXPECT_EQ(form.Done(), c.answer != Open) << c.buttons << " " << c.key;
    if (form.Done()) {
      EXPECT_EQ(form.Answer(), c.answer) << c.buttons << " " << c.key;
    }
  }
}

TEST(MessageBoxFormTest, AClickAnswersWithTheButtonPressedAndReleasedOn) {
  MessageBoxForm form(MessageBoxYesNo);
  form.PlaceButtons(300, 100, 90, 30, 10);  // Yes at 110..200, No at 210..300
  ASSERT_EQ(form.Buttons()[1].label, u"No");
  form.Press(150, 110);  // on Yes, released beside it: nothing
  form.Release(205, 110);
  EXPECT_FALSE(form.Done());
  form.Press(150, 110);  // pressed on Yes, released on No: nothing
  form.Release(250, 110);
  EXPECT_FALSE(form.Done());
  form.Release(250, 110);  // a release without a press: nothing
  EXPECT_FALSE(form.Done());
  // (299, 129) lies just inside No's right and bottom edges, so the press counts and the release
  // on No answers.
  form.Press(299, 129);
  form.Release(250, 110);
  ASSERT_TRUE(form.Done());
  EXPECT_EQ(form.Answer(), MessageBoxAnswerNo);
}

TEST(MessageBoxFormTest, AQuitRequestAnswersAsNobodyWould) {
  for (MessageBoxButtons buttons : {MessageBoxOk, MessageBoxOkCancel, MessageBoxYesNo}) {
    MessageBoxForm form(buttons);
    form.Quit();
    form.Key(KeyOf(SDLK_y));  // the first answer stands
    ASSERT_TRUE(form.Done());
    // Whatever the button set, the quit must give the same answer UnattendedAnswer reports for it.
    EXPECT_EQ(form.Answer(), UnattendedAnswer(buttons));
  }
}

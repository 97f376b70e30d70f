// Typing into the input field, Backspace, Delete and Insert.

#include "KeyCases.h"

// The second press passes the first outcome's mode and text back in through WithField, so the text
// builds up from "c" to "cA". A Shift press appends the character the event typed, u'A', as it is.
TEST(Typing, ALetterOnTheCanvasOpensTheFileMaskAndSelectsByName) {
  KeyOutcome first = HandleKey(Press(SDLK_c, u'c'), Canvas());
  EXPECT_EQ(first.steps, (Steps{Open(InputFileMask, u"c"), Do(KeyAction::SelectByName, 0, u"c")}));
  EXPECT_EQ(first.workingMode, InputFileMask);

  KeyOutcome second = HandleKey(Press(SDLK_a, u'A', kShift), WithField(Canvas(), first.workingMode, first.workingText));
  EXPECT_EQ(second.steps, (Steps{Open(InputFileMask, u"cA"), Do(KeyAction::SelectByName, 0, u"cA")}));
}

// With no field open, a letter changes nothing at all: no steps, no mode and empty text.
TEST(Typing, InTheViewerWithNoFieldLettersAreNotTyped) {
  KeyOutcome outcome = HandleKey(Press(SDLK_c, u'c'), Viewer());
  EXPECT_EQ(outcome.steps, Steps{});
  EXPECT_EQ(outcome.workingMode, InputNone);
  EXPECT_EQ(outcome.workingText, u"");
  // With a field open the viewer types as the canvas does.
  KeyOutcome field = HandleKey(Press(SDLK_c, u'c'), WithField(Viewer(), InputAddTags, u"sea, "));
  EXPECT_EQ(field.steps, (Steps{Open(InputAddTags, u"sea, c")}));
}

// The values cover the low control range from 1 to 31 and 127. Each one leaves "ab" as it was, but
// the field is still reported through one Open step with the same text. é (U+00E9) is appended, so
// characters above the control range are typed.
TEST(Typing, ControlCharactersAreNeverAppended) {
  const char16_t controls[] = {1, 8, 9, 13, 27, 31, 127};
  for (char16_t typed : controls) {
    SCOPED_TRACE(static_cast<int>(typed));
    KeyOutcome outcome = HandleKey(Press(SDLK_UNKNOWN, typed), WithField(Canvas(), InputFastSearch, u"ab"));
    EXPECT_EQ(outcome.workingText, u"ab");
    EXPECT_EQ(outcome.steps, (Steps{Open(InputFastSearch, u"ab")}));
  }
  KeyOutcome accented = HandleKey(Press(SDLK_UNKNOWN, u'\u00e9'), WithField(Canvas(), InputFastSearch, u"ab"));
  EXPECT_EQ(accented.workingText, u"ab\u00e9");
}

// Emptying the file mask closes it without a SelectByName step, while "ca" shortened to "c"
// selects by that name again.
TEST(Typing, BackspaceOnTheLastLetterOfTheMaskClosesItWithoutStepping) {
  KeyOutcome last = HandleKey(Press(SDLK_BACKSPACE, 8), WithField(Canvas(), InputFileMask, u"c"));
  EXPECT_EQ(last.steps, (Steps{Open(InputNone, u"")}));
  EXPECT_EQ(last.workingMode, InputNone);

  KeyOutcome shorter = HandleKey(Press(SDLK_BACKSPACE, 8), WithField(Canvas(), InputFileMask, u"ca"));
  EXPECT_EQ(shorter.steps, (Steps{Open(InputFileMask, u"c"), Do(KeyAction::SelectByName, 0, u"c")}));

  // Nothing typed: Backspace steps to the previous picture.
  KeyOutcome nothing = HandleKey(Press(SDLK_BACKSPACE, 8), Canvas());
  EXPECT_EQ(nothing.steps, (Steps{Open(InputNone, u""), Do(KeyAction::PreviousImage)}));

  // Another field stays open when emptied.
  KeyOutcome search = HandleKey(Press(SDLK_BACKSPACE, 8), WithField(Canvas(), InputFastSearch, u"c"));
  EXPECT_EQ(search.steps, (Steps{Open(InputFastSearch, u"")}));
  EXPECT_EQ(search.workingMode, InputFastSearch);
}

// "a\U0001F600" is three UTF-16 code units, because the code point above U+FFFF takes a surrogate
// pair; both go, leaving "a". A low surrogate with no high one before it is removed alone, and an
// empty string stays empty.
TEST(Typing, BackspaceRemovesAWholeSurrogatePair) {
  EXPECT_EQ(WithoutLastCharacter(u"a\U0001F600"), u"a");
  EXPECT_EQ(WithoutLastCharacter(u"ab"), u"a");
  EXPECT_EQ(WithoutLastCharacter(u""), u"");
  const std::u16string lowAlone = {u'a', static_cast<char16_t>(0xDC00)};
  EXPECT_EQ(WithoutLastCharacter(lowAlone), u"a");
}

// On the canvas, Delete removes the selected images, or the selected tags when the right list or
// the message is shown. Shift+Insert pastes, and a plain Insert only reports the closed field.
// Each expected list is compared in order.
TEST(Typing, DeleteAndInsertWhereTypingApplies) {
  KeyContext withList = Canvas();
  withList.rightListOpen = true;
  KeyContext withMessage = Canvas();
  withMessage.messageShown = true;
  KeyContext viewerWithList = Viewer();
  viewerWithList.rightListOpen = true;
  KeyContext viewerWithMessage = Viewer();
  viewerWithMessage.messageShown = true;
  const struct {
    KeyPress press;
    KeyContext context;
    Steps steps;
  } cases[] = {
      {Press(SDLK_DELETE, 127), Canvas(), {Do(KeyAction::RemoveSelectedImages), Open(InputNone, u"")}},
      {Press(SDLK_DELETE, 127), withList, {Do(KeyAction::RemoveSelectedTags), Open(InputNone, u"")}},
      {Press(SDLK_DELETE, 127), withMessage, {Do(KeyAction::RemoveSelectedTags), Open(InputNone, u"")}},
      {Press(SDLK_INSERT, 0, kShift), Canvas(), {Do(KeyAction::Paste), Open(InputNone, u"")}},
      {Press(SDLK_INSERT), Canvas(), {Open(InputNone, u"")}},
      {Press(SDLK_INSERT, 0, kShift),
       WithField(Viewer(), InputAddTags, u"x"),
       {Do(KeyAction::Paste), Open(InputAddTags, u"x")}},
      // The viewer with no field skips the typing step.
      {Press(SDLK_INSERT, 0, kShift), Viewer(), {}},
      {Press(SDLK_DELETE, 127), Viewer(), {}},
      // There a list or the message still takes Delete for the shown
      // picture's tags, once.
      {Press(SDLK_DELETE, 127), viewerWithList, {Do(KeyAction::RemoveSelectedTags)}},
      {Press(SDLK_DELETE, 127), viewerWithMessage, {Do(KeyAction::RemoveSelectedTags)}},
      {Press(SDLK_DELETE, 127),
       WithField(viewerWithList, InputAddTags, u"x"),
       {Do(KeyAction::RemoveSelectedTags), Open(InputAddTags, u"x")}},
  };
  for (const auto& c : cases) {
    // Labels a failing case by its key code and view, since the cases have no names.
    SCOPED_TRACE(testing::Message() << "key " << c.press.key << (c.context.viewer ? " viewer" : " canvas"));
    EXPECT_EQ(HandleKey(c.press, c.context).steps, c.steps);
  }
}

// Right Shift, left Ctrl and right Alt each set their flag, so either side of a modifier counts;
// the character comes from keysym.unicode, not from the key.
TEST(Typing, KeyPressReadsTheEventsCharacterAndEitherModifier) {
  SDL_KeyboardEvent event = {};
  event.type = SDL_KEYDOWN;
  event.keysym.sym = SDLK_EQUALS;
  event.keysym.unicode = u'+';
  event.keysym.mod = static_cast<SDLMod>(KMOD_RSHIFT | KMOD_LCTRL | KMOD_RALT);
  KeyPress press = KeyPressFromEvent(event, false);
  EXPECT_EQ(press.key, SDLK_EQUALS);
  EXPECT_EQ(press.typed, u'+');
  EXPECT_TRUE(press.shift);
  EXPECT_TRUE(press.ctrl);
  EXPECT_TRUE(press.alt);

  // With no modifier held, none of the three flags is set.
  event.keysym.mod = KMOD_NONE;
  press = KeyPressFromEvent(event, false);
  EXPECT_FALSE(press.shift || press.ctrl || press.alt);
}

// A first arrow press keeps the Ctrl and Alt of its event, also when they
// are no longer held; a repeat takes what is held now (nothing, here).
TEST(Typing, ArrowsTakeTheHeldModifiersOnlyWhenRepeated) {
  SDL_KeyboardEvent event = {};
  event.type = SDL_KEYDOWN;
  event.keysym.mod = static_cast<SDLMod>(KMOD_LALT | KMOD_RCTRL);
  for (SDLKey key : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) {
    event.keysym.sym = key;
    const KeyPress first = KeyPressFromEvent(event, false);
    EXPECT_TRUE(first.alt && first.ctrl) << key;
    const KeyPress repeat = KeyPressFromEvent(event, true);
    EXPECT_FALSE(repeat.alt || repeat.ctrl) << key;
  }
  // Even when repeated, a key that is not an arrow reports the Alt of its event.
  event.keysym.sym = SDLK_a;
  EXPECT_TRUE(KeyPressFromEvent(event, true).alt) << "other keys keep their event's";
}

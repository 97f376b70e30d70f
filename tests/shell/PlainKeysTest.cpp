// The keys of the canvas and the viewer with no field open, and the keys of
// an open field.

#include "KeyCases.h"
#include "runtime/CommandCode.h"

namespace {

// One press with the steps expected for it on the canvas and in the viewer; typed is the character
// the press carries (0 for none) and mods the held modifiers.
struct PlainCase {
  SDLKey key;
  char16_t typed;
  int mods;
  Steps canvas;  // after the typing step's own OpenInput(0, "")
  Steps viewer;
};

// On the canvas every key passes the typing step, which hands the unchanged
// (closed) field back before the plain keys act.
Steps AfterTyping(Steps steps) {
  // The closed field is handed back before anything else, so for Enter the canvas row holds two
  // Open(InputNone) steps: this one and the one inside enterCanvas.
  steps.insert(steps.begin(), Open(InputNone, u""));
  return steps;
}

}  // namespace

TEST(PlainKeys, EveryRowOnTheCanvasAndInTheViewer) {
  auto one = [](KeyStep step) { return Steps{step}; };
  auto push = [](int code) { return Steps{Do(KeyAction::PushCommand, code)}; };
  // Enter with no field open accepts any completion, closes the field, then opens the selection;
  // the viewer row uses the same list without the typing step in front.
  const Steps enterCanvas = {Do(KeyAction::AcceptCompletion), Open(InputNone, u""),
                             Do(KeyAction::OpenSelected)};
  // Left gives Navigate 1 and Right Navigate -1; Home is the one row whose canvas and viewer steps
  // differ beyond the prefix. Keypad plus and minus zoom with or without a character, so the key
  // alone decides.
  const std::vector<PlainCase> cases = {
      {SDLK_UP, 0, kNoMods, AfterTyping(one(Do(KeyAction::ScrollStep, -1))), one(Do(KeyAction::ScrollStep, -1))},
      {SDLK_DOWN, 0, kNoMods, AfterTyping(one(Do(KeyAction::ScrollStep, 1))), one(Do(KeyAction::ScrollStep, 1))},
      {SDLK_BACKSPACE, 8, kNoMods, AfterTyping(one(Do(KeyAction::PreviousImage))), one(Do(KeyAction::PreviousImage))},
      {SDLK_PAGEUP, 0, kNoMods, AfterTyping(one(Do(KeyAction::PreviousImage))), one(Do(KeyAction::PreviousImage))},
      {SDLK_PAGEDOWN, 0, kNoMods, AfterTyping(one(Do(KeyAction::NextImage))), one(Do(KeyAction::NextImage))},
      {SDLK_LEFT, 0, kNoMods, AfterTyping(one(Do(KeyAction::Navigate, 1))), one(Do(KeyAction::Navigate, 1))},
      {SDLK_RIGHT, 0, kNoMods, AfterTyping(one(Do(KeyAction::Navigate, -1))), one(Do(KeyAction::Navigate, -1))},
      {SDLK_HOME, 0, kNoMods, AfterTyping(one(Do(KeyAction::ZoomToFit, 0))), one(Do(KeyAction::ResetViewerZoom))},
      {SDLK_END, 0, kNoMods, AfterTyping(one(Do(KeyAction::FitViewerZoom))), one(Do(KeyAction::FitViewerZoom))},
      {SDLK_F3, 0, kNoMods, AfterTyping(push(CommandFind)), push(CommandFind)},
      {SDLK_F4, 0, kNoMods, AfterTyping(push(CommandSuggestTags)), push(CommandSuggestTags)},
      {SDLK_F8, 0, kNoMods, AfterTyping(push(CommandLockPositions)), push(CommandLockPositions)},
      {SDLK_F9, 0, kNoMods, AfterTyping(push(CommandEditIptc)), push(CommandEditIptc)},
      {SDLK_RETURN, 13, kNoMods, AfterTyping(enterCanvas), enterCanvas},
      {SDLK_KP_ENTER, 13, kNoMods, AfterTyping(enterCanvas), enterCanvas},
      {SDLK_ESCAPE, 27, kNoMods, AfterTyping(one(Do(KeyAction::Quit))), one(Do(KeyAction::Quit))},
      // Space, '+' and '-' act before they could start a file mask.
      {SDLK_SPACE, u' ', kNoMods, one(Do(KeyAction::NextImage)), one(Do(KeyAction::NextImage))},
      {SDLK_EQUALS, u'+', kShift, one(Do(KeyAction::WheelZoom, 1)), one(Do(KeyAction::WheelZoom, 1))},
      {SDLK_PLUS, u'+', kNoMods, one(Do(KeyAction::WheelZoom, 1)), one(Do(KeyAction::WheelZoom, 1))},
      {SDLK_KP_PLUS, u'+', kNoMods, one(Do(KeyAction::WheelZoom, 1)), one(Do(KeyAction::WheelZoom, 1))},
      {SDLK_KP_PLUS, 0, kNoMods, one(Do(KeyAction::WheelZoom, 1)), one(Do(KeyAction::WheelZoom, 1))},
      {SDLK_MINUS, u'-', kNoMods, one(Do(KeyAction::WheelZoom, -1)), one(Do(KeyAction::WheelZoom, -1))},
      {SDLK_KP_MINUS, u'-', kNoMods, one(Do(KeyAction::WheelZoom, -1)), one(Do(KeyAction::WheelZoom, -1))},
      {SDLK_KP_MINUS, 0, kNoMods, one(Do(KeyAction::WheelZoom, -1)), one(Do(KeyAction::WheelZoom, -1))},
  };
  for (const PlainCase& c : cases) {
    // The typed character is printed as a number so that Backspace, Enter and Escape, whose
    // characters are controls, show readably when a row fails.
    SCOPED_TRACE(testing::Message() << "key " << c.key << " typed " << static_cast<int>(c.typed));
    // The same press is handled in both contexts, so each row checks both tables.
    EXPECT_EQ(HandleKey(Press(c.key, c.typed, c.mods), Canvas()).steps, c.canvas);
    EXPECT_EQ(HandleKey(Press(c.key, c.typed, c.mods), Viewer()).steps, c.viewer);
  }
}

TEST(PlainKeys, KeysThatTypeSomethingElseDoNotZoom) {
  // Shift on the '-' key types '_', and '=' alone is no zoom key: in the
  // viewer they do nothing, on the canvas they start a file mask.
  const struct {
    SDLKey key;
    char16_t typed;
    int mods;
  } cases[] = {{SDLK_MINUS, u'_', kShift}, {SDLK_EQUALS, u'=', kNoMods}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed " << static_cast<int>(c.typed));
    // The viewer has no mask to start, so these presses yield no steps at all.
    EXPECT_EQ(HandleKey(Press(c.key, c.typed, c.mods), Viewer()).steps, Steps{});
    KeyOutcome canvas = HandleKey(Press(c.key, c.typed, c.mods), Canvas());
    // The mask's text is the single typed character, and the selection by name uses that same
    // text.
    const std::u16string text(1, c.typed);
    EXPECT_EQ(canvas.steps, (Steps{Open(InputFileMask, text), Do(KeyAction::SelectByName, 0, text)}));
    // The outcome's mode shows that the mask field stays open for more typing.
    EXPECT_EQ(canvas.workingMode, InputFileMask);
  }
}

TEST(PlainKeys, AFocusedFileListTakesUpDownAndEnter) {
  for (KeyContext context : {Canvas(), Viewer()}) {
    context.leftListOpen = true;
    context.fileListFocused = true;
    // Only the canvas passes the typing step, so only the canvas gets the leading close-field
    // step.
    const Steps before = context.viewer ? Steps{} : Steps{Open(InputNone, u"")};
    auto after = [&](Steps steps) {
      steps.insert(steps.begin(), before.begin(), before.end());
      return steps;
    };
    SCOPED_TRACE(context.viewer ? "viewer" : "canvas");
    EXPECT_EQ(HandleKey(Press(SDLK_UP), context).steps, after({Do(KeyAction::FileListMoveHover, -1)}));
    EXPECT_EQ(HandleKey(Press(SDLK_DOWN), context).steps, after({Do(KeyAction::FileListMoveHover, 1)}));
    // With a focused list, Enter closes the list where the plain row would open the selection.
    EXPECT_EQ(HandleKey(Press(SDLK_RETURN, 13), context).steps,
              after({Do(KeyAction::AcceptCompletion), Open(InputNone, u""), Do(KeyAction::CloseFileList)}));
  }
  // An open list without the keyboard leaves Up to the scrolling.
  KeyContext unfocused = Viewer();
  unfocused.leftListOpen = true;
  // No leading step here: the viewer has no typing step, and an unfocused list leaves Up to the
  // plain scrolling row.
  EXPECT_EQ(HandleKey(Press(SDLK_UP), unfocused).steps, (Steps{Do(KeyAction::ScrollStep, -1)}));
}

TEST(FieldKeys, EveryRowWithAFieldOpen) {
  const KeyContext field = WithField(Viewer(), InputFastSearch, u"cat");
  // Every row starts with the field handed back unchanged, whatever the key does next.
  const KeyStep reopen = Open(InputFastSearch, u"cat");
  // F3 still pushes command code 17 and Enter searches with the field's text before closing it,
  // while the other plain-table keys only reopen the field.
  const struct {
    SDLKey key;
    Steps steps;
  } cases[] = {
      {SDLK_UP, {reopen, Do(KeyAction::MoveCompletion, -1)}},
      {SDLK_DOWN, {reopen, Do(KeyAction::MoveCompletion, 1)}},
      {SDLK_F3, {reopen, Do(KeyAction::PushCommand, 17)}},
      {SDLK_ESCAPE, {reopen, Open(InputNone, u"")}},
      {SDLK_RETURN, {reopen, Do(KeyAction::AcceptCompletion), Do(KeyAction::Search, 0, u"cat"), Open(InputNone, u"")}},
      {SDLK_KP_ENTER,
       {reopen, Do(KeyAction::AcceptCompletion), Do(KeyAction::Search, 0, u"cat"), Open(InputNone, u"")}},
      // Keys of the plain table do nothing while a field is open.
      {SDLK_F9, {reopen}},
      {SDLK_HOME, {reopen}},
      {SDLK_PAGEDOWN, {reopen}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    // Only the steps are compared here; the field's mode and text after each key are not checked.
    EXPECT_EQ(HandleKey(Press(c.key), field).steps, c.steps);
  }
}

TEST(FieldKeys, SpacePlusAndMinusAreTypedIntoAnOpenField) {
  // Each row types into a field already holding a, so the expected text is a followed by the typed
  // character.
  const struct {
    InputMode mode;
    SDLKey key;
    char16_t typed;
    int mods;
    std::u16string text;
  } cases[] = {
      {InputFileMask, SDLK_SPACE, u' ', kNoMods, u"a "},
      {InputFileMask, SDLK_EQUALS, u'+', kShift, u"a+"},
      {InputFastSearch, SDLK_MINUS, u'-', kNoMods, u"a-"},
      {InputAddTags, SDLK_KP_PLUS, u'+', kNoMods, u"a+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << c.key);
    // On the canvas with a field open, space, plus and minus go into the field instead of acting
    // as they do in the plain table.
    KeyOutcome outcome = HandleKey(Press(c.key, c.typed, c.mods), WithField(Canvas(), c.mode, u"a"));
    EXPECT_EQ(outcome.workingText, c.text);
    // The mode is unchanged, so the field stays open after the character.
    EXPECT_EQ(outcome.workingMode, c.mode);
  }
}

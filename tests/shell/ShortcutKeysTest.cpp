// The Ctrl and Alt tables: every row, on the canvas and in the viewer.

#include "KeyCases.h"
#include "runtime/CommandCode.h"

namespace {

// One modified key with the steps expected for it on the canvas and in the viewer.
struct ShortcutCase {
  SDLKey key;
  int mods;
  Steps canvas;
  Steps viewer;
};

// Shorthand for a step that pushes a command by its code.
KeyStep PushStep(int code) { return Do(KeyAction::PushCommand, code); }

// Presses carry no typed character, so only the key and its modifiers choose the row.
void ExpectShortcuts(const std::vector<ShortcutCase>& cases) {
  for (const ShortcutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " mods " << c.mods);
    EXPECT_EQ(HandleKey(Press(c.key, 0, c.mods), Canvas()).steps, c.canvas);
    EXPECT_EQ(HandleKey(Press(c.key, 0, c.mods), Viewer()).steps, c.viewer);
  }
}

}  // namespace

TEST(ShortcutKeys, EveryCtrlRowOnTheCanvasAndInTheViewer) {
  // Empty steps: copying, pasting and a new view act only on the canvas, so the viewer does
  // nothing for them.
  const Steps none;
  auto same = [](KeyStep step) { return Steps{step}; };
  // Shift turns many Ctrl rows into a second command; Insert differs, as Ctrl and Ctrl+Shift both
  // copy paths.
  const std::vector<ShortcutCase> cases = {
      {SDLK_a, kCtrl, same(Do(KeyAction::SelectAll)), same(Do(KeyAction::SelectAll))},
      {SDLK_b, kCtrl, same(PushStep(CommandBack)), same(PushStep(CommandBack))},
      {SDLK_c, kCtrl, same(Do(KeyAction::CopyPaths)), none},
      {SDLK_c, kCtrl | kShift, same(Do(KeyAction::CopyTags)), none},
      {SDLK_d, kCtrl, same(Do(KeyAction::DeselectAll)), same(Do(KeyAction::DeselectAll))},
      {SDLK_e, kCtrl, same(Do(KeyAction::LoadFolderOfPicture)), same(Do(KeyAction::LoadFolderOfPicture))},
      {SDLK_f, kCtrl, same(PushStep(CommandFind)), same(PushStep(CommandFind))},
      {SDLK_f, kCtrl | kShift, same(PushStep(CommandDeepFind)), same(PushStep(CommandDeepFind))},
      {SDLK_g, kCtrl, same(Open(InputLoadView, u"")), same(Open(InputLoadView, u""))},
      {SDLK_g, kCtrl | kShift, same(Open(InputOpenPath, u"")), same(Open(InputOpenPath, u""))},
      {SDLK_h, kCtrl, same(PushStep(CommandHistory)), same(PushStep(CommandHistory))},
      {SDLK_i, kCtrl, same(Do(KeyAction::InvertSelection)), same(Do(KeyAction::InvertSelection))},
      {SDLK_l, kCtrl, same(PushStep(CommandRelateSelected)), same(PushStep(CommandRelateSelected))},
      {SDLK_m, kCtrl, same(Open(InputMoveFiles, u"")), same(Open(InputMoveFiles, u""))},
      {SDLK_n, kCtrl, same(PushStep(CommandNewView)), none},
      {SDLK_o, kCtrl, same(PushStep(CommandOrderImages)), same(PushStep(CommandOrderImages))},
      {SDLK_o, kCtrl | kShift, same(PushStep(CommandArrangeGroups)), same(PushStep(CommandArrangeGroups))},
      {SDLK_p, kCtrl, same(Open(InputAddPrefix, u"")), same(Open(InputAddPrefix, u""))},
      {SDLK_q, kCtrl, same(Do(KeyAction::Quit)), same(Do(KeyAction::Quit))},
      {SDLK_r, kCtrl, same(Open(InputRenameView, u"")), same(Open(InputRenameView, u""))},
      {SDLK_s, kCtrl, same(Do(KeyAction::ZoomToFit, 0)), same(Do(KeyAction::ZoomToFit, 0))},
      {SDLK_s, kCtrl | kShift, same(Do(KeyAction::ZoomToFit, 1)), same(Do(KeyAction::ZoomToFit, 1))},
      {SDLK_t, kCtrl, same(PushStep(CommandTagImages)), same(PushStep(CommandTagImages))},
      {SDLK_t, kCtrl | kShift, same(PushStep(CommandFindTags)), same(PushStep(CommandFindTags))},
      {SDLK_v, kCtrl, same(Do(KeyAction::Paste)), none},
      {SDLK_DELETE, kCtrl, same(Do(KeyAction::DeleteKey)), same(Do(KeyAction::DeleteKey))},
      {SDLK_INSERT, kCtrl, same(Do(KeyAction::CopyPaths)), none},
      {SDLK_INSERT, kCtrl | kShift, same(Do(KeyAction::CopyPaths)), none},
  };
  ExpectShortcuts(cases);
}

TEST(ShortcutKeys, EveryAltRowAndTheAltTableWinsOverCtrl) {
  const struct {
    SDLKey key;
    int code;
  } sorts[] = {
      {SDLK_c, CommandSortByColor},      {SDLK_d, CommandSortByTime},
      {SDLK_g, CommandSortGroups},       {SDLK_l, CommandSortByRelation},
      {SDLK_n, CommandSortByName},       {SDLK_o, CommandSortByOriginalOrder},
      {SDLK_p, CommandSortByPath},       {SDLK_r, CommandSortByResolution},
      {SDLK_t, CommandSortByTags},       {SDLK_v, CommandSortByViews},
  };
  std::vector<ShortcutCase> cases;
  // Each sort key is checked with Alt alone and with Alt and Ctrl, expecting the same push, so for
  // example Alt+Ctrl+C sorts by color instead of copying.
  for (const auto& sort : sorts) {
    const Steps push = {PushStep(sort.code)};
    cases.push_back({sort.key, kAlt, push, push});
    cases.push_back({sort.key, kAlt | kCtrl, push, push});
  }
  // Alt+F4 quits in both contexts.
  cases.push_back({SDLK_F4, kAlt, {Do(KeyAction::Quit)}, {Do(KeyAction::Quit)}});
  ExpectShortcuts(cases);
}

TEST(ShortcutKeys, RenameStartsFromTheTitleAndLoadViewKeepsTheTypedText) {
  // An add-tags field holding text, with the view titled Holiday.
  KeyContext context = WithField(Canvas(), InputAddTags, u"sea, sky");
  context.title = u"Holiday";
  KeyOutcome rename = HandleKey(Press(SDLK_r, 0, kCtrl), context);
  // Rename replaces the field's text with the current title.
  EXPECT_EQ(rename.steps, (Steps{Open(InputRenameView, u"Holiday")}));
  EXPECT_EQ(rename.workingMode, InputRenameView);
  // workingMode and workingText describe the field left open after the key.
  EXPECT_EQ(rename.workingText, u"Holiday");

  KeyOutcome load = HandleKey(Press(SDLK_g, 0, kCtrl), context);
  // Load view keeps what was typed in the previous field.
  EXPECT_EQ(load.steps, (Steps{Open(InputLoadView, u"sea, sky")}));
  EXPECT_EQ(load.workingMode, InputLoadView);

  KeyOutcome move = HandleKey(Press(SDLK_m, 0, kCtrl), context);
  // Move files starts empty, dropping the typed text.
  EXPECT_EQ(move.steps, (Steps{Open(InputMoveFiles, u"")}));
  EXPECT_EQ(move.workingText, u"");
}

TEST(ShortcutKeys, AModifiedKeyWithoutAnEntryIsTypedAndThenAPlainKey) {
  // Ctrl+Left is not a Ctrl shortcut: it reaches the plain Left row, where
  // Ctrl steps back a picture and Alt goes Back; Ctrl wins when both are held.
  const struct {
    SDLKey key;
    int mods;
    KeyStep step;
  } cases[] = {
      {SDLK_LEFT, kCtrl, Do(KeyAction::PreviousImage)},
      {SDLK_RIGHT, kCtrl, Do(KeyAction::NextImage)},
      {SDLK_LEFT, kAlt, Do(KeyAction::PushCommand, CommandBack)},
      {SDLK_RIGHT, kAlt, Do(KeyAction::PushCommand, CommandForward)},
      {SDLK_LEFT, kCtrl | kAlt, Do(KeyAction::PreviousImage)},
      {SDLK_F4, kCtrl, Do(KeyAction::PushCommand, CommandSuggestTags)},
  };
  // Ctrl+F4 has no Ctrl row and falls through to plain F4, which suggests tags.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " mods " << c.mods);
    // The viewer gets just the plain row's step.
    EXPECT_EQ(HandleKey(Press(c.key, 0, c.mods), Viewer()).steps, Steps{c.step});
    // The canvas first hands back the closed field from the typing step.
    EXPECT_EQ(HandleKey(Press(c.key, 0, c.mods), Canvas()).steps, (Steps{Open(InputNone, u""), c.step}));
  }
  // Ctrl+Alt+A has no Alt entry and types nothing (its character is a control).
  EXPECT_EQ(HandleKey(Press(SDLK_a, 1, kCtrl | kAlt), Canvas()).steps, (Steps{Open(InputNone, u"")}));
  // Alt with a letter the Alt table lacks types the letter.
  KeyOutcome typed = HandleKey(Press(SDLK_x, u'x', kAlt), Canvas());
  // With no Alt row for x, the letter starts a file mask holding it.
  EXPECT_EQ(typed.workingMode, InputFileMask);
  EXPECT_EQ(typed.workingText, u"x");
}

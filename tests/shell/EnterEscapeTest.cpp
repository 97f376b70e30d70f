// What Enter does in each mode, the chosen completion, and the Escape chain.

#include "KeyCases.h"
#include "shell/EscapeChain.h"

// Enter reopens the field with its text, accepts the completion, runs the mode's action and then
// closes the field. The number in Do tells the two searches apart, and Add prefix from Move files.
// Adding tags acts on the current picture in the viewer and on the selection on the canvas.
TEST(EnterKey, EachModeActsOnTheTextAndClosesTheField) {
  const struct {
    InputMode mode;
    bool viewer;
    Steps action;
  } cases[] = {
      {InputAddTags, false, {Do(KeyAction::TagSelected, 0, u"t x")}},
      {InputAddTags, true, {Do(KeyAction::TagCurrent, 0, u"t x")}},
      {InputFileMask, false, {}},
      {InputFastSearch, false, {Do(KeyAction::Search, 0, u"t x")}},
      {InputRenameView, true, {Do(KeyAction::RenameView, 0, u"t x")}},
      {InputDeepSearch, false, {Do(KeyAction::Search, 1, u"t x")}},
      {InputLoadView, false, {Do(KeyAction::OpenViewByName, 0, u"t x")}},
      {InputOpenPath, true, {Do(KeyAction::OpenLocation, 0, u"t x")}},
      {InputFindTags, false, {Do(KeyAction::FindTags, 0, u"t x")}},
      {InputAddPrefix, false, {Do(KeyAction::RenameFiles, 0, u"t x")}},
      {InputMoveFiles, true, {Do(KeyAction::RenameFiles, 1, u"t x")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.viewer ? " viewer" : " canvas"));
    KeyContext context = WithField(c.viewer ? Viewer() : Canvas(), c.mode, u"t x");
    KeyOutcome outcome = HandleKey(Press(SDLK_RETURN, 13), context);
    Steps expected = {Open(c.mode, u"t x")};
    // The file mask selects by name before the completion is accepted, unlike the table's actions
    // which come after, so its row is empty and the step is added here.
    if (c.mode == InputFileMask) expected.push_back(Do(KeyAction::SelectByName, 0, u"t x"));
    expected.push_back(Do(KeyAction::AcceptCompletion));
    expected.insert(expected.end(), c.action.begin(), c.action.end());
    expected.push_back(Open(InputNone, u""));
    EXPECT_EQ(outcome.steps, expected);
    EXPECT_EQ(outcome.workingMode, InputNone);
    EXPECT_EQ(outcome.workingText, u"");
  }
}

// With a completion chosen, Enter only replaces the piece after the last comma outside quotes and
// keeps the field open in its mode. For example "a, b, c" with "cloud" becomes "a, b, cloud".
// Adding tags also rejoins with ", ", so "sea,sk" becomes "sea, sky".
TEST(EnterKey, AChosenCompletionReplacesThePieceAfterTheLastComma) {
  const struct {
    InputMode mode;
    std::u16string text;
    std::u16string completion;
    std::u16string result;
  } cases[] = {
      {InputAddTags, u"sea, sk", u"sky", u"sea, sky"},
      {InputAddTags, u"sea,sk", u"sky", u"sea, sky"},
      {InputAddTags, u"a, b, c", u"cloud", u"a, b, cloud"},
      {InputAddTags, u"sk", u"sky", u"sky"},
      {InputAddTags, u"", u"sky", u"sky"},
      {InputAddTags, u"sea,", u"sky", u"sea, sky"},
      // Tag names split at commas outside quotes: a name with a comma goes in
      // quoted, and a comma inside quotes is part of the piece completed.
      {InputAddTags, u"Par", u"Paris, France", u"\"Paris, France\""},
      {InputAddTags, u"sea, \"Paris, Fr", u"Paris, France", u"sea, \"Paris, France\""},
      {InputAddTags, u"\"Paris, France\", se", u"sea", u"\"Paris, France\", sea"},
      // The other fields insert the completion as it stands.
      {InputFindTags, u"Par", u"Paris, France", u"Paris, France"},
      {InputFindTags, u"a, \"b, c", u"cloud", u"a, \"b, cloud"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InsertCompletion(c.text, c.completion, c.mode), c.result);
    KeyContext context = WithField(Canvas(), c.mode, c.text);
    context.selectedCompletion = c.completion;
    KeyOutcome outcome = HandleKey(Press(SDLK_RETURN, 13), context);
    EXPECT_EQ(outcome.steps,
              (Steps{Open(c.mode, c.text), Do(KeyAction::AcceptCompletion), Open(c.mode, c.result)}));
    EXPECT_EQ(outcome.workingMode, c.mode);
    EXPECT_EQ(outcome.workingText, c.result);
  }
}

// In the viewer with no field, Enter accepts, closes the field and opens the selection.
TEST(EnterKey, WithNoFieldEnterOpensTheSelectionOrClosesTheFileList) {
  EXPECT_EQ(HandleKey(Press(SDLK_RETURN, 13), Viewer()).steps,
            (Steps{Do(KeyAction::AcceptCompletion), Open(InputNone, u""), Do(KeyAction::OpenSelected)}));
  // A text left in the closed field (the viewer does not type it away) with a
  // list open closes the file list.
  KeyContext leftover = WithField(Viewer(), InputNone, u"x");
  // Text left in a closed field stops Enter from opening anything; it only closes the file list
  // when one is open.
  EXPECT_EQ(HandleKey(Press(SDLK_RETURN, 13), leftover).steps, (Steps{Do(KeyAction::AcceptCompletion)}));
  leftover.leftListOpen = true;
  EXPECT_EQ(HandleKey(Press(SDLK_RETURN, 13), leftover).steps,
            (Steps{Do(KeyAction::AcceptCompletion), Do(KeyAction::CloseFileList)}));
}

// NextEscape picks the first open item in the order message, left list, right list, field; with
// nothing open the program ends. For example {false, true, false, false} gives LeftList.
TEST(EscapeKey, TheChainClosesOneThingAtATimeInOrder) {
  const struct {
    EscapeState state;
    EscapeTarget target;
  } cases[] = {
      {{true, true, true, true}, EscapeTarget::Message},
      {{false, true, true, true}, EscapeTarget::LeftList},
      {{false, false, true, true}, EscapeTarget::RightList},
      {{false, false, false, true}, EscapeTarget::Field},
      {{false, false, false, false}, EscapeTarget::Program},
      {{true, false, false, false}, EscapeTarget::Message},
      {{false, true, false, false}, EscapeTarget::LeftList},
  };
  for (const auto& c : cases) EXPECT_EQ(NextEscape(c.state), c.target);
}

TEST(EscapeKey, PressesWalkTheChainUntilTheProgramEnds) {
  KeyContext context = WithField(Canvas(), InputFastSearch, u"cat");
  context.messageShown = context.leftListOpen = context.rightListOpen = true;
  const KeyStep reopen = Open(InputFastSearch, u"cat");
  // The Browser closes the message, then each list, on Browser::Escape.
  for (bool* shown : {&context.messageShown, &context.leftListOpen, &context.rightListOpen}) {
    KeyOutcome outcome = HandleKey(Press(SDLK_ESCAPE, 27), context);
    EXPECT_EQ(outcome.steps, (Steps{reopen, Do(KeyAction::Escape)}));
    EXPECT_EQ(outcome.workingMode, InputFastSearch);
    *shown = false;
  }
  KeyOutcome field = HandleKey(Press(SDLK_ESCAPE, 27), context);
  EXPECT_EQ(field.steps, (Steps{reopen, Open(InputNone, u"")}));
  EXPECT_EQ(field.workingMode, InputNone);
  EXPECT_EQ(field.workingText, u"");
  // The closed field from the previous press is fed back in, so this press finds nothing open and
  // quits.
  EXPECT_EQ(HandleKey(Press(SDLK_ESCAPE, 27), WithField(context, field.workingMode, field.workingText)).steps,
            (Steps{Open(InputNone, u""), Do(KeyAction::Quit)}));
}

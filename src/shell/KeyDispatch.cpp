/*
 * Turns one key press into an ordered list of Browser steps plus the field's new working mode and
 * text. A KeyHandler made for each press starts from the context's working copies; Run tries the
 * Alt or Ctrl table first, then either the Plain table (viewer, no field) or Typing, which edits
 * the working text before asking the Field or Plain table. Enter and Escape rows are expanded here
 * into steps, and each OpenInput step carries the working state as it stands then.
 */
#include "shell/KeyDispatch.h"

#include "platform/TextCodec.h"
#include "shell/EscapeChain.h"
#include "shell/KeyTable.h"
#include "widgets/InputField.h"

namespace {

// What Enter does with the text of each field; the file mask has no row, its
// Enter only closes the field.
struct EnterRow {
  InputMode mode;
  // Chosen by context.viewer: Add tags tags the selection on the canvas but the shown picture in
  // the viewer.
  KeyAction canvas;
  KeyAction viewer;
  // Passed as the step's number: 1 makes Search deep and RenameFiles move.
  int number;
};

// Searched by mode when Enter closes a field; a mode with no row, such as the file mask, gets no
// step but still closes.
const EnterRow kEnterRows[] = {
    {InputAddTags, KeyAction::TagSelected, KeyAction::TagCurrent, 0},
    {InputFastSearch, KeyAction::Search, KeyAction::Search, 0},
    {InputRenameView, KeyAction::RenameView, KeyAction::RenameView, 0},
    {InputDeepSearch, KeyAction::Search, KeyAction::Search, 1},
    {InputLoadView, KeyAction::OpenViewByName, KeyAction::OpenViewByName, 0},
    {InputOpenPath, KeyAction::OpenLocation, KeyAction::OpenLocation, 0},
    {InputFindTags, KeyAction::FindTags, KeyAction::FindTags, 0},
    {InputAddPrefix, KeyAction::RenameFiles, KeyAction::RenameFiles, 0},
    {InputMoveFiles, KeyAction::RenameFiles, KeyAction::RenameFiles, 1},
};

class KeyHandler {
 public:
  KeyHandler(const KeyPress& press, const KeyContext& context) : press_(press), context_(context) {
    out_.workingMode = context.workingMode;
    out_.workingText = context.workingText;
  }

  KeyOutcome Run() {
    if (press_.ctrl || press_.alt) {
      // With both held the Alt table decides; a key it lacks is typed.
      const KeyRow* row = FindKeyRow(press_.alt ? KeyTableId::Alt : KeyTableId::Ctrl, press_, context_);
      // A found row ends the press even when RunRow adds nothing, as a canvas-only row does in the
      // viewer.
      if (row) {
        RunRow(*row);
        return out_;
      }
    }
    if (out_.workingMode == InputNone && context_.viewer)
      PlainKeys();
    else
      Typing();
    return out_;
  }

 private:
  void Step(KeyAction action, int number = 0, const std::u16string& text = u"") {
    out_.steps.push_back({action, number, text});
  }

  void OpenInput(InputMode mode, const std::u16string& text) {
    out_.workingMode = mode;
    out_.workingText = text;
    Step(KeyAction::OpenInput, mode, text);
  }

  bool OnCanvas() const { return !context_.viewer; }
  bool ListOrMessage() const {
    return context_.messageShown || context_.leftListOpen || context_.rightListOpen;
  }

  void RunRow(const KeyRow& row) {
    // A canvas-only row in the viewer swallows the key: nothing runs and no lower table sees it.
    if (row.where == KeyWhere::CanvasOnly && context_.viewer) return;
    switch (row.action) {
      case KeyAction::EnterSteps:
        EnterSteps();
        break;
      case KeyAction::EscapeSteps:
        EscapeSteps();
        break;
      case KeyAction::OpenFieldEmpty:
        OpenInput(static_cast<InputMode>(row.number), u"");
        break;
      case KeyAction::OpenFieldKeepText:
        // Keeps what was typed: "beach" typed into a mask, then Ctrl+G, opens Load view with
        // "beach".
        OpenInput(static_cast<InputMode>(row.number), out_.workingText);
        break;
      case KeyAction::OpenFieldWithTitle:
        OpenInput(static_cast<InputMode>(row.number), context_.title);
        break;
      default:
        Step(row.action, row.number);
        break;
    }
  }

  void Typing() {
    if (out_.workingMode == InputNone && OnCanvas()) {
      const KeyRow* row = FindKeyRow(KeyTableId::Plain, press_, context_);
      if (row && row->beforeTyping) {
        RunRow(*row);
        return;
      }
    }
    std::u16string& text = out_.workingText;
    switch (press_.key) {
      case SDLK_INSERT:
        if (press_.shift) Step(KeyAction::Paste);
        break;
      case SDLK_DELETE:
        Step(ListOrMessage() ? KeyAction::RemoveSelectedTags : KeyAction::RemoveSelectedImages);
        break;
      case SDLK_BACKSPACE:
        // On empty text this changes nothing, and with no field the Plain table then turns
        // Backspace into PreviousImage.
        text = WithoutLastCharacter(text);
        // Deleting the whole mask closes it; the press must not also step back.
        if (text.empty() && out_.workingMode == InputFileMask) {
          OpenInput(InputNone, u"");
          return;
        }
        break;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
      case SDLK_ESCAPE:
        break;
      default:
        if (press_.typed && IsTypedCharacter(press_.typed)) text += press_.typed;
        break;
    }
    // The first character typed on the canvas with no field opens the file mask: typing 'k' gives
    // mode 2 with text "k".
    if (!text.empty() && out_.workingMode == InputNone && OnCanvas()) out_.workingMode = InputFileMask;
    // The field is announced on every press, changed or not, so the Browser's copy follows the
    // working one.
    OpenInput(out_.workingMode, text);
    if (out_.workingMode == InputFileMask && !text.empty()) Step(KeyAction::SelectByName, 0, text);
    // With no field the press may still be a plain key such as an arrow or Escape; with a field
    // open only the Field table counts.
    if (out_.workingMode == InputNone)
      PlainKeys();
    else
      FieldKeys();
  }

  void FieldKeys() {
    if (const KeyRow* row = FindKeyRow(KeyTableId::Field, press_, context_)) RunRow(*row);
  }

  void PlainKeys() {
    if (const KeyRow* row = FindKeyRow(KeyTableId::Plain, press_, context_)) RunRow(*row);
  }

  void EnterSteps() {
    Step(KeyAction::AcceptCompletion);
    const std::u16string& chosen = context_.selectedCompletion;
    // A chosen completion only rewrites the text; the field stays open and its action waits for
    // the next Enter.
    if (!chosen.empty()) {
      OpenInput(out_.workingMode, InsertCompletion(out_.workingText, chosen, out_.workingMode));
      return;
    }
    // The mode's action runs before the close: Fast Search with "cat" gives Search with text "cat"
    // and number 0, then OpenInput(0, "").
    if (out_.workingMode != InputNone) {
      for (const EnterRow& row : kEnterRows)
        if (row.mode == out_.workingMode)
          Step(context_.viewer ? row.viewer : row.canvas, row.number, out_.workingText);
      OpenInput(InputNone, u"");
      return;
    }
    if (out_.workingText.empty()) {
      OpenInput(InputNone, u"");
      // A focused file list takes Enter for its own highlighted row.
      Step(context_.fileListFocused ? KeyAction::CloseFileList : KeyAction::OpenSelected);
    } else if (ListOrMessage()) {
      // Leftover text with no mode only closes the file list, and only when a list or the message
      // is up.
      Step(KeyAction::CloseFileList);
    }
  }

  void EscapeSteps() {
    EscapeState state;
    state.messageShown = context_.messageShown;
    state.leftListOpen = context_.leftListOpen;
    state.rightListOpen = context_.rightListOpen;
    // Leftover text counts as an open field even when the mode is 0.
    state.fieldOpen = out_.workingMode != InputNone || !out_.workingText.empty();
    switch (NextEscape(state)) {
      case EscapeTarget::Message:
      case EscapeTarget::LeftList:
      case EscapeTarget::RightList:
        Step(KeyAction::Escape);
        break;
      case EscapeTarget::Field:
        OpenInput(InputNone, u"");
        break;
      case EscapeTarget::Program:
        Step(KeyAction::Quit);
        break;
    }
  }

  const KeyPress& press_;
  const KeyContext& context_;
  KeyOutcome out_;
};

}  // namespace

KeyOutcome HandleKey(const KeyPress& press, const KeyContext& context) {
  return KeyHandler(press, context).Run();
}

std::u16string InsertCompletion(const std::u16string& text, const std::u16string& completion, InputMode mode) {
  size_t comma = std::u16string::npos;
  std::u16string inserted = completion;
  if (mode == InputAddTags) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == u'"') quoted = !quoted;
      // A quote toggles quoting, so for the text "a,b", c (quotes included) the counted comma is
      // the one at index 5.
      if (text[i] == u',' && !quoted) comma = i;
    }
    // Wrapped so that Split, which keeps a quoted comma inside its piece, reads it back as one
    // tag.
    if (completion.find(u',') != std::u16string::npos) inserted = u'"' + completion + u'"';
  } else {
    comma = text.rfind(u',');
  }
  if (comma == std::u16string::npos) return inserted;
  // Whatever blank followed the comma becomes exactly one: "a,b" with "bee" gives "a, bee".
  return text.substr(0, comma) + u", " + inserted;
}

std::u16string WithoutLastCharacter(const std::u16string& text) {
  if (text.empty()) return text;
  size_t cut = text.size() - 1;
  // A low surrogate after a high one goes with it, so a two-unit character is removed whole; a
  // lone surrogate goes alone.
  if (cut > 0 && IsLowSurrogate(text[cut]) && IsHighSurrogate(text[cut - 1])) --cut;
  return text.substr(0, cut);
}

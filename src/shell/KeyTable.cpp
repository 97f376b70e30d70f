/*
 * Builds every key table once as a single vector of rows and finds the first row of a given table
 * that matches a press and the screen state. Builder helpers start from a row that takes any
 * modifiers anywhere and narrow one condition each; FindKeyRow scans in order, so within a table
 * an earlier row wins and each conditioned row stands before its fallback.
 */
#include "shell/KeyTable.h"

#include "runtime/CommandCode.h"

namespace {

using A = KeyAction;
using T = KeyTableId;

// Every modifier starts at Held::Any, so Key(Ctrl, SDLK_a) also matches Ctrl+Shift+A; only the
// builders below narrow it.
KeyRow Key(T table, SDLKey key, A action, int number = 0) {
  return {table, key, 0, Held::Any, Held::Any, Held::Any, KeyWhere::Anywhere, action, number, false};
}

// Once typed is set, RowMatches compares only the character, so the SDLK_UNKNOWN symbol is never
// tested.
KeyRow Typed(T table, char16_t typed, A action, int number = 0) {
  KeyRow row = Key(table, SDLK_UNKNOWN, action, number);
  row.typed = typed;
  return row;
}

// Builders take the row by value and return the changed copy, so they nest in any order.
KeyRow Shifted(KeyRow row) {
  row.shift = Held::Yes;
  return row;
}

KeyRow WithCtrl(KeyRow row) {
  row.ctrl = Held::Yes;
  return row;
}

KeyRow WithAlt(KeyRow row) {
  row.alt = Held::Yes;
  return row;
}

KeyRow In(KeyWhere where, KeyRow row) {
  row.where = where;
  return row;
}

KeyRow BeforeTyping(KeyRow row) {
  row.beforeTyping = true;
  return row;
}

// The command code travels as the step's number.
KeyRow Push(T table, SDLKey key, int code) { return Key(table, key, A::PushCommand, code); }

std::vector<KeyRow> MakeKeyRows() {
  // Order within a table matters: Ctrl+Shift+C stands above Ctrl+C, whose shift is Any and would
  // catch it first; likewise for F, G, O, S and T, the focused-list arrows above the scrolling
  // ones, and Ctrl or Alt arrows above the plain ones. Ctrl and Alt arrows are found in the Plain
  // table because the Ctrl and Alt tables have no arrow rows and Run passes such presses on.
  return {
      Key(T::Ctrl, SDLK_a, A::SelectAll),
      Push(T::Ctrl, SDLK_b, CommandBack),
      In(KeyWhere::CanvasOnly, Shifted(Key(T::Ctrl, SDLK_c, A::CopyTags))),
      In(KeyWhere::CanvasOnly, Key(T::Ctrl, SDLK_c, A::CopyPaths)),
      Key(T::Ctrl, SDLK_d, A::DeselectAll),
      Key(T::Ctrl, SDLK_e, A::LoadFolderOfPicture),
      Shifted(Push(T::Ctrl, SDLK_f, CommandDeepFind)),
      Push(T::Ctrl, SDLK_f, CommandFind),
      Shifted(Key(T::Ctrl, SDLK_g, A::OpenFieldKeepText, InputOpenPath)),
      Key(T::Ctrl, SDLK_g, A::OpenFieldKeepText, InputLoadView),
      Push(T::Ctrl, SDLK_h, CommandHistory),
      Key(T::Ctrl, SDLK_i, A::InvertSelection),
      Push(T::Ctrl, SDLK_l, CommandRelateSelected),
      Key(T::Ctrl, SDLK_m, A::OpenFieldEmpty, InputMoveFiles),
      In(KeyWhere::CanvasOnly, Push(T::Ctrl, SDLK_n, CommandNewView)),
      Shifted(Push(T::Ctrl, SDLK_o, CommandArrangeGroups)),
      Push(T::Ctrl, SDLK_o, CommandOrderImages),
      Key(T::Ctrl, SDLK_p, A::OpenFieldEmpty, InputAddPrefix),
      Key(T::Ctrl, SDLK_q, A::Quit),
      Key(T::Ctrl, SDLK_r, A::OpenFieldWithTitle, InputRenameView),
      Shifted(Key(T::Ctrl, SDLK_s, A::ZoomToFit, 1)),
      Key(T::Ctrl, SDLK_s, A::ZoomToFit, 0),
      Shifted(Push(T::Ctrl, SDLK_t, CommandFindTags)),
      Push(T::Ctrl, SDLK_t, CommandTagImages),
      In(KeyWhere::CanvasOnly, Key(T::Ctrl, SDLK_v, A::Paste)),
      Key(T::Ctrl, SDLK_DELETE, A::DeleteKey),
      In(KeyWhere::CanvasOnly, Key(T::Ctrl, SDLK_INSERT, A::CopyPaths)),

      Push(T::Alt, SDLK_c, CommandSortByColor),
      Push(T::Alt, SDLK_d, CommandSortByTime),
      Push(T::Alt, SDLK_g, CommandSortGroups),
      Push(T::Alt, SDLK_l, CommandSortByRelation),
      Push(T::Alt, SDLK_n, CommandSortByName),
      Push(T::Alt, SDLK_o, CommandSortByOriginalOrder),
      Push(T::Alt, SDLK_p, CommandSortByPath),
      Push(T::Alt, SDLK_r, CommandSortByResolution),
      Push(T::Alt, SDLK_t, CommandSortByTags),
      Push(T::Alt, SDLK_v, CommandSortByViews),
      Key(T::Alt, SDLK_F4, A::Quit),

      Key(T::Field, SDLK_UP, A::MoveCompletion, -1),
      Key(T::Field, SDLK_DOWN, A::MoveCompletion, +1),
      Key(T::Field, SDLK_RETURN, A::EnterSteps),
      Key(T::Field, SDLK_KP_ENTER, A::EnterSteps),
      Key(T::Field, SDLK_ESCAPE, A::EscapeSteps),
      Push(T::Field, SDLK_F3, CommandFind),

      // The file list, once it has the keyboard, is walked row by row.
      In(KeyWhere::FileListFocused, Key(T::Plain, SDLK_UP, A::FileListMoveHover, -1)),
      In(KeyWhere::FileListFocused, Key(T::Plain, SDLK_DOWN, A::FileListMoveHover, +1)),
      Key(T::Plain, SDLK_UP, A::ScrollStep, -1),
      Key(T::Plain, SDLK_DOWN, A::ScrollStep, +1),
      // '+' and '-' go by the typed character: X11 types '+' with Shift on the
      // '=' key and '_' with Shift on the '-' key. The keypad rows catch the
      // keypad keys when they type nothing.
      BeforeTyping(Typed(T::Plain, u'+', A::WheelZoom, +1)),
      BeforeTyping(Key(T::Plain, SDLK_KP_PLUS, A::WheelZoom, +1)),
      BeforeTyping(Typed(T::Plain, u'-', A::WheelZoom, -1)),
      BeforeTyping(Key(T::Plain, SDLK_KP_MINUS, A::WheelZoom, -1)),
      Key(T::Plain, SDLK_BACKSPACE, A::PreviousImage),
      Key(T::Plain, SDLK_PAGEUP, A::PreviousImage),
      BeforeTyping(Key(T::Plain, SDLK_SPACE, A::NextImage)),
      Key(T::Plain, SDLK_PAGEDOWN, A::NextImage),
      WithCtrl(Key(T::Plain, SDLK_LEFT, A::PreviousImage)),
      WithAlt(Push(T::Plain, SDLK_LEFT, CommandBack)),
      Key(T::Plain, SDLK_LEFT, A::Navigate, +1),
      WithCtrl(Key(T::Plain, SDLK_RIGHT, A::NextImage)),
      WithAlt(Push(T::Plain, SDLK_RIGHT, CommandForward)),
      Key(T::Plain, SDLK_RIGHT, A::Navigate, -1),
      In(KeyWhere::Viewer, Key(T::Plain, SDLK_HOME, A::ResetViewerZoom)),
      In(KeyWhere::Canvas, Key(T::Plain, SDLK_HOME, A::ZoomToFit, 0)),
      Key(T::Plain, SDLK_END, A::FitViewerZoom),
      // The viewer types nothing, so its Delete is found here: it takes the
      // shown picture's tags selected in the list off it.
      In(KeyWhere::ViewerListOrMessage, Key(T::Plain, SDLK_DELETE, A::RemoveSelectedTags)),
      Push(T::Plain, SDLK_F3, CommandFind),
      Push(T::Plain, SDLK_F4, CommandSuggestTags),
      Push(T::Plain, SDLK_F8, CommandLockPositions),
      Push(T::Plain, SDLK_F9, CommandEditIptc),
      Key(T::Plain, SDLK_RETURN, A::EnterSteps),
      Key(T::Plain, SDLK_KP_ENTER, A::EnterSteps),
      Key(T::Plain, SDLK_ESCAPE, A::EscapeSteps),
  };
}

// Any takes either state; Yes needs the key held and No needs it released: Matches(No, true) is
// (false == true), false.
bool Matches(Held held, bool down) { return held == Held::Any || (held == Held::Yes) == down; }

bool AppliesIn(KeyWhere where, const KeyContext& context) {
  switch (where) {
    case KeyWhere::Canvas:
      return !context.viewer;
    case KeyWhere::Viewer:
      return context.viewer;
    case KeyWhere::FileListFocused:
      return context.fileListFocused;
    case KeyWhere::ViewerListOrMessage:
      // Needs the viewer; on the canvas Delete is handled while typing instead.
      return context.viewer && (context.leftListOpen || context.rightListOpen || context.messageShown);
    case KeyWhere::Anywhere:
    // CanvasOnly matches in the viewer too, so RunRow can swallow the key there instead of it
    // falling through to typing.
    case KeyWhere::CanvasOnly:
      break;
  }
  return true;
}

bool RowMatches(const KeyRow& row, const KeyPress& press, const KeyContext& context) {
  // A character row ignores the symbol and a symbol row ignores the character: Shift on '=' typing
  // '+' matches the '+' row, as does a keypad plus that types '+'.
  const bool sameKey = row.typed ? press.typed == row.typed : press.key == row.key;
  return sameKey && Matches(row.shift, press.shift) && Matches(row.ctrl, press.ctrl) &&
         Matches(row.alt, press.alt) && AppliesIn(row.where, context);
}

}  // namespace

const std::vector<KeyRow>& KeyRows() {
  // Built on first use and kept for the program's life, so row pointers from FindKeyRow stay
  // valid.
  static const std::vector<KeyRow> rows = MakeKeyRows();
  return rows;
}

const KeyRow* FindKeyRow(KeyTableId table, const KeyPress& press, const KeyContext& context) {
  // A linear scan over all tables' rows, filtered by table on each row.
  for (const KeyRow& row : KeyRows())
    if (row.table == table && RowMatches(row, press, context)) return &row;
  // Null lets the caller fall back: Run goes on to typing or plain keys, while FieldKeys and
  // PlainKeys add nothing.
  return nullptr;
}

#pragma once
// The key tables as data: one row a key. A row names its key either by the
// character it types (so '+' is found on whatever key the layout puts it) or,
// when it types none of interest, by its SDL symbol. The first matching row of
// a table wins, so a row with a condition stands before the row without.

#include <SDL.h>

#include <vector>

#include "shell/KeyAction.h"
#include "shell/KeyPress.h"

enum class KeyTableId {
  Ctrl,   // Ctrl held (and not Alt)
  Alt,    // Alt held, with or without Ctrl
  Field,  // an input field is open
  Plain,  // no input field
};

enum class Held : unsigned char { Any, Yes, No };

// Where a row applies.
enum class KeyWhere : unsigned char {
  Anywhere,
  Canvas,
  Viewer,
  CanvasOnly,       // the key is taken in the viewer too, where it does nothing
  FileListFocused,  // the left list is the file list and has the keyboard
  ViewerListOrMessage,  // the viewer, with a side list open or the message shown
};

struct KeyRow {
  KeyTableId table;
  SDLKey key;      // SDLK_UNKNOWN when the row names a typed character
  char16_t typed;  // 0 when the row names a symbol
  Held shift;
  Held ctrl;
  Held alt;
  KeyWhere where;
  KeyAction action;
  int number;
  // On the canvas with no field open, the key acts here instead of starting
  // a file mask with its character.
  bool beforeTyping;
};

const std::vector<KeyRow>& KeyRows();

// The first row of the table for the press in this state; null when none.
const KeyRow* FindKeyRow(KeyTableId table, const KeyPress& press, const KeyContext& context);

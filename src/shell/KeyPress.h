#pragma once
// One key press as the key table reads it, and the state of the main screen
// that decides what it does.

#include <SDL.h>

#include <string>

#include "shell/InputMode.h"

struct KeyPress {
  SDLKey key = SDLK_UNKNOWN;  // letters are the lower-case symbols, Shift or not
  char16_t typed = 0;         // the character the key types, 0 for none
  bool shift = false;         // either Shift key
  bool ctrl = false;          // either Ctrl key
  bool alt = false;           // either Alt key
};

// The press of an SDL key event (Unicode translation on). A repeat is a press
// of a key already down, with no release between (SDL repeats the event of
// the first press, modifiers and all).
KeyPress KeyPressFromEvent(const SDL_KeyboardEvent& event, bool repeat);

struct KeyContext {
  bool viewer = false;  // the single-picture viewer is shown, not the canvas
  // The event loop's working copies of the field's mode and text.
  InputMode workingMode = InputNone;
  std::u16string workingText;
  bool messageShown = false;  // the message panel holds a text
  bool leftListOpen = false;
  bool rightListOpen = false;
  bool fileListFocused = false;     // the left list is the file list and has the keyboard
  std::u16string selectedCompletion;  // what Browser::AcceptCompletion would return now
  std::u16string title;               // the view's title, for Ctrl+R
};

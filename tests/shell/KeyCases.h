/*
 * Helpers for the key table tests build a KeyPress from a key, a typed character and a set of
 * modifier bits; a KeyContext for the canvas or the viewer, with an optional input field in a
 * given mode and text; and the KeyStep values a test expects. PrintTo lets gtest show a KeyStep
 * readably when an expectation fails.
 */
#pragma once
// Presses and main-screen states for the key table tests, and readable
// printing of the steps a press gives.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/KeyDispatch.h"
#include "util/TextConversion.h"

// The values are bit flags that combine with |, so kShift | kCtrl (3) sets both shift and ctrl.
enum KeyMods { kNoMods = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

inline KeyPress Press(SDLKey key, char16_t typed = 0, int mods = kNoMods) {
  KeyPress press;
  press.key = key;
  press.typed = typed;
  press.shift = (mods & kShift) != 0;
  press.ctrl = (mods & kCtrl) != 0;
  press.alt = (mods & kAlt) != 0;
  return press;
}

// A default KeyContext stands for the canvas with no input field open.
inline KeyContext Canvas() { return KeyContext(); }

inline KeyContext Viewer() {
  KeyContext context;
  context.viewer = true;
  return context;
}

inline KeyContext WithField(KeyContext context, InputMode mode, const std::u16string& text) {
  context.workingMode = mode;
  context.workingText = text;
  return context;
}

inline KeyStep Do(KeyAction action, int number = 0, const std::u16string& text = u"") {
  return {action, number, text};
}

// OpenInput carries the input mode in the step's number and the starting field text in its text.
inline KeyStep Open(InputMode mode, const std::u16string& text) { return Do(KeyAction::OpenInput, mode, text); }

// gtest uses this overload when a failed expectation prints a KeyStep; the action is printed as
// its integer value and the text as UTF-8.
inline void PrintTo(const KeyStep& step, std::ostream* out) {
  *out << "{action " << static_cast<int>(step.action) << ", " << step.number << ", \""
       << Utf16ToUtf8(step.text) << "\"}";
}

using Steps = std::vector<KeyStep>;

#pragma once
// One key press turned into the Browser operations it asks for. The event
// loop fills a KeyContext from the Browser, calls HandleKey, keeps the new
// working text and mode, and runs the steps in order.

#include <string>
#include <vector>

#include "shell/KeyAction.h"
#include "shell/KeyPress.h"

struct KeyOutcome {
  std::vector<KeyStep> steps;
  InputMode workingMode = InputNone;
  std::u16string workingText;
};

KeyOutcome HandleKey(const KeyPress& press, const KeyContext& context);

// Enter on a chosen completion: it replaces what follows the last comma,
// after a comma and one blank, or the whole text when there is no comma. In
// the Add tags field, where the names are split at commas outside double
// quotes, the last such comma counts and a completion holding a comma is
// written in double quotes, so that it stays one name.
std::u16string InsertCompletion(const std::u16string& text, const std::u16string& completion, InputMode mode);

// The text without its last character (a surrogate pair counts as one).
std::u16string WithoutLastCharacter(const std::u16string& text);

#pragma once
// The event loop's working copies of the input field's text and mode. Keys
// and the toggle commands edit them and hand them back to the field.

#include <string>

#include "shell/Browser.h"

struct WorkingInput {
  std::u16string text;
  InputMode mode = InputNone;
};

// A toggle command: pressed again in its own mode it closes the field and
// forgets the text; from any other mode it switches to its mode and keeps
// the text typed so far.
void ToggleInputMode(WorkingInput& input, InputMode mode);

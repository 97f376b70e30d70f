#include "shell/CommandSwitch.h"

void ToggleInputMode(WorkingInput& input, InputMode mode) {
  if (input.mode == mode) {
    input.text.clear();
    input.mode = InputNone;
  } else {
    input.mode = mode;
  }
}

// The field shows what the working copies hold.
static void Toggle(Browser& browser, WorkingInput& input, InputMode mode) {
  ToggleInputMode(input, mode);
  browser.inputMode = input.mode;
}

void RunCommand(Browser& browser, int code, WorkingInput& input) {
  switch (code) {
    case CommandLockPositions: browser.lockPositions = !browser.lockPositions; break;
    case CommandFind: Toggle(browser, input, InputFastSearch); break;
    case CommandTagImages: Toggle(browser, input, InputAddTags); break;
    case CommandDeepFind: Toggle(browser, input, InputDeepSearch); break;
    case CommandFindTags: Toggle(browser, input, InputFindTags); break;
    default: break;
  }
}

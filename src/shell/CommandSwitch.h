#pragma once
// Runs one command code taken from the event queue (an SDL user event posted
// by a menu entry or a shortcut). 7 and codes above 34 do nothing.

#include "shell/Browser.h"
#include "shell/WorkingInput.h"

void RunCommand(Browser& browser, int code, WorkingInput& input);

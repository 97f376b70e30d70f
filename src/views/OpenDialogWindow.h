#pragma once
// The open dialog drawn in the program's window over a dimmed still of the
// frame, its own small loop taking the keys and clicks (ModalScreen): the
// folder on top, then its rows, the focused one highlighted. A click on a
// row focuses it, a second click on the focused row opens it; the wheel
// scrolls the focus.

#include <string>

#include "views/OpenDialogModel.h"

// Runs the dialog until a picture is chosen or it is cancelled; the chosen
// picture's path, "" when cancelled or when there is no window to draw in.
std::u16string RunOpenDialog(OpenDialogModel& model);

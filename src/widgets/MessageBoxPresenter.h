#pragma once
// Message boxes shown in the program's window. The main screen installs them
// once its window is up and removes them before it goes; outside that time,
// and for a box raised while another is shown, boxes go where they went
// before (stderr, or the test script).

#include <string>

#include "platform/MessageBox.h"

void InstallWindowMessageBoxes();
// Puts back the presenter that was in place when they were installed.
void RemoveWindowMessageBoxes();

// The presenter itself: a modal box over a still copy of the window, with its
// own loop (see ModalScreen). Without an OpenGL window it writes the box to
// stderr and answers as nobody would.
MessageBoxAnswer ShowWindowMessageBox(const std::string& caption, const std::string& text,
                                      MessageBoxButtons buttons);

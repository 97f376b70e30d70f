#pragma once
// The whole run of the program, from the command line to the exit code: the
// maintenance switches, SDL, the main screen, the event loop and the exit
// sequence. The settings are written back afterwards, when the process's
// globals are destroyed.

// 0 after a normal run or a maintenance run; 1 when there is no display or
// the main screen cannot be built.
int RunProgram(int argc, const char* const* argv);

class Browser;
struct FirstView;

// Opens the first view the command line names. What cannot be opened is
// named in the status line with the system's reason; a failure of the load
// itself has shown its box.
void OpenFirstView(Browser& browser, const FirstView& first);

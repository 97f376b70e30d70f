#include "shell/Program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }

#ifdef LUMISTO_SANITIZED
// Xlib keeps a few small strings of the display connection (locale and input
// method names) in ways the leak checker cannot follow; they are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libX11.so\n"; }
#endif

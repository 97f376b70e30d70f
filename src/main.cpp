#include "shell/Program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }

#ifdef LUMISTO_SANITIZED
// Xlib keeps a few small strings of the display connection (locale and input
// method names) in ways the leak checker cannot follow; they are not ours.
// The loader's table of thread-local storage is referred to only from that
// storage, which the check leaves out (below).
extern "C" const char* __lsan_default_suppressions() { return "leak:libX11.so\nleak:add_to_global_resize\n"; }
// The leak check at exit can crash while it reads the dynamic thread-local
// storage the GL driver leaves behind (a fault of the sanitizer runtime with
// this C library): thread-local storage is left out of the check.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
#endif

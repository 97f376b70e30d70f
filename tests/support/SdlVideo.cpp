#include "support/SdlVideo.h"

#include "runtime/VideoStart.h"

// Many test processes drawing at once keep Xvfb busy: it is asked for longer
// than the program asks.
bool StartSdlVideo() {
  static const bool started = StartVideo(50);
  return started;
}

#ifdef LUMISTO_SANITIZED
// Xlib keeps a few small strings of the display connection (locale and input
// method names) in ways the leak checker cannot follow; they are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libX11.so\n"; }
#endif

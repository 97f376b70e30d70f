#include "support/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>

// Xvfb turns connections away now and then while many test processes draw at
// once; a moment later it takes them. SDL would otherwise fall back to a
// terminal driver that has no OpenGL, so only X11 is accepted.
bool StartSdlVideo() {
  static const bool started = [] {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    for (int attempt = 0; attempt < 50; ++attempt) {
      if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0) return true;
      SDL_Delay(100);
    }
    return false;
  }();
  return started;
}

#ifdef LUMISTO_SANITIZED
// Xlib keeps a few small strings of the display connection (locale and input
// method names) in ways the leak checker cannot follow; they are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libX11.so\n"; }
#endif

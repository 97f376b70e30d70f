#include "support/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>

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

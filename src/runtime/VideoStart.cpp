/*
 * Starts SDL video with X11 as the default driver, pausing 100 ms after each failed try.
 */
#include "runtime/VideoStart.h"

#include <SDL.h>

#include <cstdlib>

bool StartVideo(int attempts) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "x11", 1);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0) return true;
    SDL_Delay(100);
  }
  return false;
}

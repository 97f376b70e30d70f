/*
 * Builds the real clock from std::time seconds and SDL_GetTicks milliseconds.
 */
#include "database/DBClock.h"

#include <SDL.h>

#include <ctime>

DBClock DBClock::System() {
  return DBClock{[] { return static_cast<int>(std::time(nullptr)); },
                 [] { return static_cast<unsigned>(SDL_GetTicks()); }};
}

/*
 * Posts a command code as an SDL user event with all other fields zeroed.
 */
#include "runtime/CommandCode.h"

#include <SDL.h>

void PushCommand(int code) {
  SDL_Event event = {};
  event.type = SDL_USEREVENT;
  event.user.code = code;
  SDL_PushEvent(&event);
}

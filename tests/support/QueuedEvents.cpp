/*
 * Builds SDL events field by field and pushes each onto SDL's queue, so the event loop under test
 * reads them as window-system input. Key presses and releases share one builder. Click and Typed
 * push several single events in a row, so the queue holds them in call order.
 */
#include "support/QueuedEvents.h"

namespace {

void PushKey(Uint8 type, SDLKey sym, char16_t typed, SDLMod mod) {
  SDL_Event event = {};
  event.type = type;
  event.key.type = type;
  // Any type other than SDL_KEYDOWN is marked released.
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.unicode = typed;
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
}

}  // namespace

void Key(SDLKey sym, char16_t typed, SDLMod mod) { PushKey(SDL_KEYDOWN, sym, typed, mod); }

void KeyUp(SDLKey sym) { PushKey(SDL_KEYUP, sym, 0, KMOD_NONE); }

void Typed(const std::string& text) {
  // Each character serves as both the key symbol and the typed character, and only key-down events
  // are queued.
  for (char c : text) Key(static_cast<SDLKey>(c), static_cast<char16_t>(c));
}

void Button(Uint8 type, Uint8 button, int x, int y) {
  SDL_Event event = {};
  event.type = type;
  event.button.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = static_cast<Uint16>(x);
  event.button.y = static_cast<Uint16>(y);
  SDL_PushEvent(&event);
}

void Click(int x, int y, Uint8 button) {
  Button(SDL_MOUSEBUTTONDOWN, button, x, y);
  Button(SDL_MOUSEBUTTONUP, button, x, y);
}

void Motion(int fromX, int fromY, int x, int y, Uint8 buttons) {
  SDL_Event event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.state = buttons;
  event.motion.x = static_cast<Uint16>(x);
  event.motion.y = static_cast<Uint16>(y);
  // The relative motion is the difference of the two points: from (10, 20) to (15, 18) gives xrel
  // 5 and yrel -2.
  event.motion.xrel = static_cast<Sint16>(x - fromX);
  event.motion.yrel = static_cast<Sint16>(y - fromY);
  SDL_PushEvent(&event);
}

void Quit() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

#include "shell/KeyPress.h"

namespace {

bool IsArrowKey(SDLKey key) {
  return key == SDLK_UP || key == SDLK_DOWN || key == SDLK_LEFT || key == SDLK_RIGHT;
}

}  // namespace

KeyPress KeyPressFromEvent(const SDL_KeyboardEvent& event, bool repeat) {
  KeyPress press;
  press.key = event.keysym.sym;
  press.typed = static_cast<char16_t>(event.keysym.unicode);
  press.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
  press.ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
  press.alt = (event.keysym.mod & KMOD_ALT) != 0;
  // A held arrow repeats with the modifiers of its first press; the keys held
  // now are what the user means (Ctrl+Left pressed after Left began repeating).
  // A first press keeps its own: by the time it is handled, a quick Alt+Left
  // may already be released, and the key state would have lost the Alt.
  if (repeat && IsArrowKey(press.key)) {
    const Uint8* held = SDL_GetKeyState(nullptr);
    press.ctrl = held[SDLK_LCTRL] || held[SDLK_RCTRL];
    press.alt = held[SDLK_LALT] || held[SDLK_RALT];
  }
  return press;
}

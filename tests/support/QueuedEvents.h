#pragma once
// Events put in SDL's queue as the window system would put them there, for
// tests that run the real event loop, a progress display or a modal form.

#include <SDL.h>

#include <string>

// A key press: the key, the character it types (0 none) and the modifiers
// the event carries.
void Key(SDLKey sym, char16_t typed = 0, SDLMod mod = KMOD_NONE);
void KeyUp(SDLKey sym);
// One key press typing each character of the text.
void Typed(const std::string& text);
// A button press (SDL_MOUSEBUTTONDOWN) or release at a window point.
void Button(Uint8 type, Uint8 button, int x, int y);
// A press and a release at one point.
void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
// The pointer moved from (fromX, fromY) to (x, y) with these buttons held
// (SDL_BUTTON masks).
void Motion(int fromX, int fromY, int x, int y, Uint8 buttons);
// A quit request, as the window closing or SIGTERM gives.
void Quit();

#pragma once
// The stage of a modal box or form drawn in the program's window: while it
// lives, the window shows a dimmed still copy of the frame that was on screen
// when it opened, and the box's own small loop takes the keyboard and mouse
// events from the queue, and nothing else, so no frame, command or query of
// the program runs meanwhile.
//
// All GL state is saved when it opens and restored when it closes, which also
// asks the main screen for a new frame. A quit request is answered by the box
// (as a cancel) and posted again on closing; a button or key release whose
// press came before the box opened is handed back to the queue, so the main
// screen never sees a press without its release, and the release of a press
// the box took is the box's.

#include <SDL.h>

#include <cstdint>
#include <vector>

class ModalScreen {
 public:
  ModalScreen();
  ~ModalScreen();
  ModalScreen(const ModalScreen&) = delete;
  ModalScreen& operator=(const ModalScreen&) = delete;

  // False when there is no OpenGL window to draw in; nothing was saved then.
  bool IsOpen() const { return open_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The next keyboard, mouse or quit event, waiting at most timeoutMs; false
  // when none came.
  bool NextEvent(SDL_Event* event, int timeoutMs);
  // Starts a frame with the dimmed copy and the origin at the window's
  // top-left corner, one unit a pixel, y downward.
  void BeginFrame() const;
  void EndFrame() const;

 private:
  // Whether a release ends a press the box took; forgets that press.
  bool TakeRelease(const SDL_Event& event);

  bool open_ = false;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> still_;
  std::vector<SDL_Event> handBack_;
  bool quitRequested_ = false;
  unsigned buttonsDown_ = 0;
  std::vector<SDLKey> keysDown_;
};

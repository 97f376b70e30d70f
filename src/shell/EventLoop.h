#pragma once
// The rest of the program's run after the first view: every queued SDL event
// is handled in turn, and a frame is drawn only when the queue is empty and
// something asked for one, or half a second has passed (the cursor blink).
// Otherwise the loop sleeps 10 ms at a time.

#include <SDL.h>

#include "shell/Browser.h"
#include "shell/WorkingInput.h"

// An idle program still draws a frame every 500 ms, for the blink.
constexpr Uint32 kIdleFrameInterval = 500;
constexpr Uint32 kIdleSleep = 10;
// A second left release this soon after the first is a double click.
constexpr Uint32 kDoubleClickTime = 249;

// Whether the loop draws a frame once its queue is empty (tick differences
// are unsigned, so they survive the counter wrapping).
bool FrameDue(int redrawFlags, Uint32 now, Uint32 lastFrameTime);

// What a left-button release is, given the time of the last single release
// (0 for none: at start and after a double click).
enum class LeftRelease {
  DoubleClick,     // the second release soon enough, Ctrl not held
  HeldRight,       // would be a double click but the right button is held: nothing
  SingleClick,
  QuitClick,       // a single release on the window's top-left pixel
};
LeftRelease ClassifyLeftRelease(Uint32 now, Uint32 lastRelease, bool ctrl, bool rightHeld, int x,
                                int y);

class EventLoop {
 public:
  explicit EventLoop(Browser& browser) : browser_(browser) {}
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // Returns once a quit was asked for, after the rest of that batch.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_keysym& key);
  void Escape();
  void HandleButtonRelease(const SDL_MouseButtonEvent& button);
  void HandleMotion(const SDL_MouseMotionEvent& motion);

  Browser& browser_;
  WorkingInput input_;
  bool quit_ = false;
  Uint32 lastRelease_ = 0;
};

#pragma once
// The rest of the program's run after the first view: every queued SDL event
// is handled in turn, and a frame is drawn only when the queue is empty and
// something asked for one, or half a second has passed (the cursor blink).
// Otherwise the loop sleeps 10 ms at a time.

#include <SDL.h>

#include <bitset>
#include <functional>

#include "shell/Browser.h"
#include "shell/WorkingInput.h"

// An idle program still draws a frame every 500 ms, for the blink.
constexpr Uint32 kIdleFrameInterval = 500;
constexpr Uint32 kIdleSleep = 10;

// Whether the loop draws a frame once its queue is empty (tick differences
// are unsigned, so they survive the counter wrapping).
bool FrameDue(int redrawFlags, Uint32 now, Uint32 lastFrameTime);

class EventLoop {
 public:
  explicit EventLoop(Browser& browser) : browser_(browser) {}
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // Returns once a quit was asked for, after the rest of that batch.
  void Run();
  // Where the loop reads the time of a button release (SDL's ticks unless a
  // test replaces them), which tells a double click from two clicks.
  void SetReleaseClock(std::function<Uint32()> ticks) { releaseTicks_ = std::move(ticks); }

 private:
  void Handle(const SDL_Event& event);
  void RunPushedCommands();
  void HandleKeyPress(const SDL_KeyboardEvent& key);
  void HandleKeyRelease(const SDL_KeyboardEvent& key);
  void HandleMotion(const SDL_MouseMotionEvent& motion);
  void HandleButtonPress(const SDL_MouseButtonEvent& button);
  void HandleButtonRelease(const SDL_MouseButtonEvent& button);

  Browser& browser_;
  WorkingInput input_;
  bool quit_ = false;
  Uint32 lastRelease_ = 0;
  std::function<Uint32()> releaseTicks_ = SDL_GetTicks;
  // Where the last press was, or the last point added to the lasso.
  int lastX_ = 0, lastY_ = 0;
  // The keys pressed and not released yet, in the order the events were
  // handled: a press of a key already down is a repeat.
  std::bitset<SDLK_LAST> keysDown_;
};

#include "shell/EventLoop.h"

#include "canvas/CanvasView.h"
#include "canvas/Selection.h"
#include "runtime/RedrawFlags.h"
#include "shell/CommandSwitch.h"
#include "util/Exceptions.h"

bool FrameDue(int redrawFlags, Uint32 now, Uint32 lastFrameTime) {
  return redrawFlags != 0 || now - lastFrameTime > kIdleFrameInterval;
}

// A failure has shown its box when it was raised; the program goes on with
// the next event.
template <typename Work>
static void Guarded(Work work) {
  try {
    work();
  } catch (const CExp&) {
  }
}

void EventLoop::Run() {
  for (;;) {
    input_.mode = browser_.inputMode;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Guarded([&] { Handle(event); });
    if (!quit_ && FrameDue(browser_.redrawFlags, SDL_GetTicks(), browser_.lastFrameTime)) {
      Guarded([&] { browser_.Render(true, true, true); });
      continue;
    }
    SDL_Delay(kIdleSleep);
    if (quit_) return;
  }
}

void EventLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_ACTIVEEVENT:
      if (event.active.gain) browser_.redrawFlags |= RedrawRestartBlink | RedrawFrame;
      break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
    case SDL_MOUSEMOTION: HandleMotion(event.motion); break;
    case SDL_MOUSEBUTTONUP: HandleButtonRelease(event.button); break;
    case SDL_QUIT: quit_ = true; break;
    case SDL_USEREVENT:
      if (event.user.code >= 0 && event.user.code <= CommandEditIptc)
        RunCommand(browser_, event.user.code, input_);
      break;
    default: break;
  }
}

void EventLoop::HandleKey(const SDL_keysym& key) {
  const bool ctrl = key.mod & KMOD_CTRL, alt = key.mod & KMOD_ALT;
  if ((ctrl && !alt && key.sym == SDLK_q) || (alt && key.sym == SDLK_F4)) quit_ = true;
  else if (key.sym == SDLK_ESCAPE) Escape();
}

// One press closes one thing: the message first, then the field; with
// nothing left open it ends the program.
void EventLoop::Escape() {
  if (browser_.MessageShown()) {
    browser_.Escape();
  } else if (input_.mode != InputNone) {
    input_ = WorkingInput();
    browser_.inputMode = InputNone;
  } else {
    quit_ = true;
  }
}

LeftRelease ClassifyLeftRelease(Uint32 now, Uint32 lastRelease, bool ctrl, bool rightHeld, int x,
                                int y) {
  if (lastRelease != 0 && now - lastRelease <= kDoubleClickTime && !ctrl)
    return rightHeld ? LeftRelease::HeldRight : LeftRelease::DoubleClick;
  // The top-left pixel is the way out of a window without a frame.
  return x == 0 && y == 0 ? LeftRelease::QuitClick : LeftRelease::SingleClick;
}

void EventLoop::HandleButtonRelease(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;
  const Uint32 now = SDL_GetTicks();
  const bool ctrl = SDL_GetModState() & KMOD_CTRL;
  const bool rightHeld = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_RIGHT);
  switch (ClassifyLeftRelease(now, lastRelease_, ctrl, rightHeld, button.x, button.y)) {
    case LeftRelease::DoubleClick: lastRelease_ = 0; break;
    case LeftRelease::HeldRight: break;
    case LeftRelease::QuitClick: quit_ = true; lastRelease_ = now; break;
    case LeftRelease::SingleClick: lastRelease_ = now; break;
  }
}

// The edge strips follow every motion; the rest of the feedback skips the one
// motion an operation asked to ignore (the pointer it warped itself).
void EventLoop::HandleMotion(const SDL_MouseMotionEvent& motion) {
  browser_.EdgeHotSpot(motion.x);
  if (browser_.skipMotion) {
    browser_.skipMotion = false;
    return;
  }
  CanvasView view = browser_.Canvas();
  if (browser_.viewMode == ViewViewer || ImageAt(view, motion.x, motion.y) < 0) browser_.SetStatus(u"", false);
  browser_.Hover(motion.x, motion.y);
}

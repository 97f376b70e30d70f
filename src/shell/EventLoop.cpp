#include "shell/EventLoop.h"

#include "canvas/CanvasView.h"
#include "canvas/DragMode.h"
#include "canvas/Lasso.h"
#include "canvas/PointerButtons.h"
#include "canvas/Selection.h"
#include "runtime/RedrawFlags.h"
#include "shell/CommandSwitch.h"
#include "shell/KeyDispatch.h"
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
    input_.text = browser_.inputField.GetText();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      Guarded([&] { Handle(event); });
      RunPushedCommands();
    }
    if (!quit_ && FrameDue(browser_.canvas.redrawFlags, SDL_GetTicks(), browser_.lastFrameTime)) {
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
      if (event.active.gain) browser_.canvas.redrawFlags |= RedrawRestartBlink | RedrawFrame;
      break;
    case SDL_KEYDOWN: HandleKeyPress(event.key); break;
    case SDL_KEYUP: HandleKeyRelease(event.key); break;
    case SDL_MOUSEMOTION: HandleMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN: HandleButtonPress(event.button); break;
    case SDL_MOUSEBUTTONUP: HandleButtonRelease(event.button); break;
    case SDL_QUIT: quit_ = true; break;
    case SDL_USEREVENT:
      if (event.user.code >= 0 && event.user.code <= CommandEditIptc)
        RunCommand(browser_, event.user.code, input_);
      break;
    default: break;
  }
}

// SDL puts a pushed command behind every event it has pumped already, and a
// busy program finds the keys typed after Ctrl+F there before the command
// that opens their field. So what handling one event pushes runs before the
// next event: the letters reach the field, and keys after Back reach the
// view it shows.
void EventLoop::RunPushedCommands() {
  SDL_Event command;
  while (SDL_PeepEvents(&command, 1, SDL_GETEVENT, SDL_EVENTMASK(SDL_USEREVENT)) == 1)
    Guarded([&] { Handle(command); });
}

void EventLoop::HandleKeyPress(const SDL_KeyboardEvent& key) {
  KeyContext context;
  context.viewer = browser_.viewMode == ViewViewer;
  context.workingMode = input_.mode;
  context.workingText = input_.text;
  context.messageShown = browser_.MessageShown();
  context.leftListOpen = browser_.leftList != nullptr;
  context.rightListOpen = browser_.rightList != nullptr;
  context.fileListFocused = context.leftListOpen && browser_.leftListKind == LeftListFiles && browser_.listFocus == 1;
  context.selectedCompletion = browser_.inputField.SelectedCompletion();
  context.title = browser_.titleText.GetText();
  const SDLKey sym = key.keysym.sym;
  const bool repeat = sym < SDLK_LAST && keysDown_[sym];
  if (sym < SDLK_LAST) keysDown_[sym] = true;
  KeyOutcome outcome = HandleKey(KeyPressFromEvent(key, repeat), context);
  input_.mode = outcome.workingMode;
  input_.text = outcome.workingText;
  for (const KeyStep& step : outcome.steps) {
    if (step.action == KeyAction::Quit)
      quit_ = true;
    else
      browser_.RunKeyStep(step);
  }
}

void EventLoop::HandleKeyRelease(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym < SDLK_LAST) keysDown_[key.keysym.sym] = false;
}

// The edge strips follow every motion; the rest skips the one motion an
// operation asked to ignore (the pointer it warped itself). The button state
// comes with the event: it is the state the motion was made in, also when the
// event was queued a while ago.
void EventLoop::HandleMotion(const SDL_MouseMotionEvent& motion) {
  browser_.EdgeHotSpot(motion.x);
  if (browser_.skipMotion) {
    browser_.skipMotion = false;
    return;
  }
  CanvasView view = browser_.Canvas();
  const int under = browser_.viewMode == ViewViewer ? -1 : ImageAt(view, motion.x, motion.y);
  if (under < 0)
    browser_.SetStatus(u"", false);
  else
    browser_.ShowImageName(under);
  browser_.Hover(motion.x, motion.y);
  const float dx = motion.xrel, dy = motion.yrel;
  if (browser_.MessageShown() || browser_.leftList || browser_.rightList) {
    if (motion.state & SDL_BUTTON(SDL_BUTTON_LEFT))
      browser_.DragMotion(motion.x, motion.y, false);
    else if (motion.state & SDL_BUTTON(SDL_BUTTON_RIGHT))
      browser_.DragMotion(motion.x, motion.y, true);
  }
  if (motion.state & SDL_BUTTON(SDL_BUTTON_MIDDLE)) {
    browser_.Drag(dx, dy, true);
    return;
  }
  if (motion.state & SDL_BUTTON(SDL_BUTTON_LEFT)) {
    browser_.BeginDrag(DragMoveImages);
    const SDLMod mod = SDL_GetModState();
    if (browser_.canvas.lasso) {
      if (LassoPointDue(lastX_, lastY_, motion.x, motion.y)) {
        browser_.ExtendLasso(motion.x, motion.y);
        lastX_ = motion.x;
        lastY_ = motion.y;
      }
      return;
    }
    if (!(mod & KMOD_CTRL) && browser_.Drag(dx, dy, false)) return;
    // A drag that moved nothing becomes a lasso with Shift held.
    if (mod & KMOD_SHIFT) {
      browser_.canvas.lasso = std::make_unique<Lasso>();
      browser_.canvas.redrawFlags |= RedrawRestartBlink | RedrawFrame;
      browser_.ExtendLasso(motion.x, motion.y);
      lastX_ = motion.x;
      lastY_ = motion.y;
    }
    return;
  }
  if (motion.state & SDL_BUTTON(SDL_BUTTON_RIGHT)) {
    browser_.BeginDrag(DragGroups);
    browser_.Drag(dx, dy, false);
  }
}

void EventLoop::HandleButtonPress(const SDL_MouseButtonEvent& button) {
  const SDLMod mod = SDL_GetModState();
  const bool ctrl = mod & KMOD_CTRL;
  switch (button.button) {
    case SDL_BUTTON_LEFT: browser_.LeftButtonDown(button.x, button.y, ctrl, mod & KMOD_ALT); break;
    case SDL_BUTTON_RIGHT: browser_.RightButtonDown(button.x, button.y, ctrl); break;
    case SDL_BUTTON_WHEELUP: browser_.ScrollStep(-1, false); break;
    case SDL_BUTTON_WHEELDOWN: browser_.ScrollStep(+1, false); break;
    default: break;
  }
  lastX_ = button.x;
  lastY_ = button.y;
}

void EventLoop::HandleButtonRelease(const SDL_MouseButtonEvent& button) {
  const bool ctrl = SDL_GetModState() & KMOD_CTRL;
  if (button.button == SDL_BUTTON_LEFT || button.button == SDL_BUTTON_RIGHT) browser_.EndDrag(button.x, button.y);
  if (browser_.canvas.lasso) browser_.FinishLasso(ctrl);
  if (button.button != SDL_BUTTON_LEFT) return;
  const bool rightHeld = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_RIGHT);
  switch (ClassifyLeftRelease(releaseTicks_(), lastRelease_, button.x, button.y, ctrl, rightHeld)) {
    case LeftRelease::Quit: quit_ = true; break;
    case LeftRelease::DoubleClick: browser_.DoubleClick(button.x, button.y); break;
    default: break;
  }
}

#include "shell/Progress.h"

#include <GL/gl.h>

#include "database/DBInterface.h"
#include "shell/Browser.h"
#include "util/TextConversion.h"

// Events taken out of the queue at one repaint.
constexpr int kMaxEventsPerRepaint = 100;

Progress::Progress(Browser& browser, const std::u16string& title, const std::u16string& text, int mode,
                   bool keepRedrawFlags)
    : message(text), overlay(mode, u"", u""), browser_(browser), statusText_(text), keepRedrawFlags_(keepRedrawFlags) {
  overlay.SetTitle(title);
}

Progress::~Progress() {
  if (installed_) TheDB.SetProgressHandler(nullptr, nullptr);
  SDL_WM_SetCaption("Lumisto", nullptr);
}

void Progress::InstallAsProgressHandler() {
  TheDB.SetProgressHandler(Handler, this);
  installed_ = true;
}

int Progress::Handler(void* progress) { return static_cast<Progress*>(progress)->Update() ? 1 : 0; }

// Unsigned, so the tick counter may wrap.
bool Progress::RepaintDue() const { return SDL_GetTicks() - browser_.lastFrameTime > kProgressInterval; }

// Key presses other than Escape go back behind the events still queued, so
// the event loop handles them after the operation; Escape and a quit request
// are taken and cancel. A quit request is then posted again, last, as the
// message boxes do: the operation stops, and the program ends after it.
bool Progress::TakeCancelRequests() {
  SDL_PumpEvents();
  SDL_Event events[kMaxEventsPerRepaint];
  const int count =
      SDL_PeepEvents(events, kMaxEventsPerRepaint, SDL_GETEVENT, SDL_EVENTMASK(SDL_KEYDOWN) | SDL_EVENTMASK(SDL_QUIT));
  bool cancel = false, quit = false;
  for (int i = 0; i < count; ++i) {
    if (events[i].type == SDL_QUIT) quit = true;
    else if (events[i].key.keysym.sym == SDLK_ESCAPE) cancel = true;
    else SDL_PushEvent(&events[i]);
  }
  if (quit) {
    SDL_Event again = {};
    again.type = SDL_QUIT;
    SDL_PushEvent(&again);
    quitRequested_ = true;
  }
  return cancel || quit;
}

// The frame is not interactive: it loads no picture and queries nothing, as
// it may run inside a statement of the library.
void Progress::Repaint() {
  browser_.SetStatus(statusText_, false);
  if (!keepRedrawFlags_) browser_.canvas.redrawFlags = 0;
  browser_.Render(true, false, false);
  overlay.SetProgress(-1.0f);
  overlay.SetMessage(message);
  glPushMatrix();
  glTranslatef(-(overlay.GetWidth() / 2), -(overlay.GetHeight() / 2), 0);
  overlay.Draw();
  glPopMatrix();
  present();
}

bool Progress::Update() {
  if (!RepaintDue()) return false;
  SDL_WM_SetCaption(Utf16ToUtf8(u"Lumisto - " + message).c_str(), nullptr);
  const bool cancel = TakeCancelRequests();
  if (RepaintDue()) Repaint();
  return cancel;
}

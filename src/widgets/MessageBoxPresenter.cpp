/*
 * Routes message boxes into the program's window while installed. Installing swaps
 * ShowWindowMessageBox in as the presenter and keeps the one it replaced, and removing puts that
 * one back. Each box opens a ModalScreen, draws itself, and passes keyboard, mouse and quit events
 * to its form until the form has an answer.
 */
#include "widgets/MessageBoxPresenter.h"

#include <cstdio>

#include "widgets/ModalScreen.h"
#include "widgets/WindowMessageBox.h"

namespace {

MessageBoxPresenter g_previous = nullptr;
// Guards both calls: a second install cannot save ShowWindowMessageBox as its own predecessor, and
// a removal without an install changes nothing.
bool g_installed = false;

// Between events the box is drawn again at this pace at the latest, so an
// uncovered window does not stay blank.
constexpr int IdleRedrawMs = 250;

}  // namespace

void InstallWindowMessageBoxes() {
  if (g_installed) return;
  g_previous = SetMessageBoxPresenter(ShowWindowMessageBox);
  g_installed = true;
}

void RemoveWindowMessageBoxes() {
  if (!g_installed) return;
  SetMessageBoxPresenter(g_previous);
  g_previous = nullptr;
  g_installed = false;
}

MessageBoxAnswer ShowWindowMessageBox(const std::string& caption, const std::string& text,
                                      MessageBoxButtons buttons) {
  ModalScreen screen;
  if (!screen.IsOpen()) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return UnattendedAnswer(buttons);
  }
  WindowMessageBox box(caption, text, buttons, screen.Width(), screen.Height());
  MessageBoxForm& form = box.Form();
  // The box is drawn before each wait, so it shows before the first event and again after each
  // event it handles.
  while (!form.Done()) {
    screen.BeginFrame();
    box.Draw();
    screen.EndFrame();
    SDL_Event event;
    // No event within IdleRedrawMs: the loop draws again and waits anew.
    if (!screen.NextEvent(&event, IdleRedrawMs)) continue;
    switch (event.type) {
      case SDL_QUIT: form.Quit(); break;
      case SDL_KEYDOWN: form.Key(event.key.keysym); break;
      case SDL_MOUSEMOTION: form.Hover(event.motion.x, event.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) form.Press(event.button.x, event.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) form.Release(event.button.x, event.button.y);
        break;
      default: break;
    }
  }
  return form.Answer();
}

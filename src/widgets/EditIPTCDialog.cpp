/*
 * Runs the IPTC form in its own modal event loop and copies the outcome into a state that outlives
 * each run. EditIPTCDialog fills the state and either hands it to a test runner or drives the
 * window with RunForm. ApplyIPTCForm then writes the form's texts into the state, and the state is
 * copied back to the caller's arguments.
 */
#include "widgets/EditIPTCDialog.h"

#include <algorithm>

#include "widgets/EditIPTCWindow.h"
#include "widgets/ModalScreen.h"

namespace {

// Kept across runs, so keepTime still holds the last Save's choice after a later cancel.
IPTCDialogState g_iptcDialogState;
IPTCDialogRunner g_testRunner;

constexpr Uint32 CaretBlinkMs = 500;
constexpr int WheelLines = 1;

// Runs the form until it is closed; its own loop, as every modal box has.
void RunForm(ModalScreen& screen, EditIPTCWindow& window) {
  EditIPTCForm& form = window.Form();
  Uint32 blinkStart = SDL_GetTicks();
  while (form.Result() == EditIPTCForm::Open) {
    // The caret is drawn in even phases; a phase lasts 500 ms.
    const Uint32 phase = (SDL_GetTicks() - blinkStart) / CaretBlinkMs;
    screen.BeginFrame();
    window.Draw(phase % 2 == 0);
    screen.EndFrame();
    SDL_Event event;
    // The wait ends at the next phase change: 200 ms into phase 0 gives 300 ms. The minimum of 1
    // avoids a zero timeout.
    const int untilBlink = static_cast<int>((phase + 1) * CaretBlinkMs - (SDL_GetTicks() - blinkStart));
    if (!screen.NextEvent(&event, std::max(untilBlink, 1))) continue;
    switch (event.type) {
      case SDL_QUIT: form.Quit(); break;
      case SDL_KEYDOWN:
        form.Key(event.key.keysym);
        // Restarting the blink after a key keeps the caret visible while typing.
        blinkStart = SDL_GetTicks();
        break;
      case SDL_MOUSEBUTTONDOWN: {
        // Form coordinates are relative to the window's top-left corner.
        const int x = event.button.x - window.Left(), y = event.button.y - window.Top();
        if (event.button.button == SDL_BUTTON_LEFT) form.Press(x, y);
        else if (event.button.button == SDL_BUTTON_WHEELUP) form.Wheel(x, y, -WheelLines);
        else if (event.button.button == SDL_BUTTON_WHEELDOWN) form.Wheel(x, y, WheelLines);
        blinkStart = SDL_GetTicks();
        break;
      }
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          form.Release(event.button.x - window.Left(), event.button.y - window.Top());
        break;
      default: break;
    }
  }
}

}  // namespace

bool ApplyIPTCForm(const EditIPTCForm& form, IPTCDialogState& state) {
  if (form.Result() != EditIPTCForm::Saved) return false;
  state.record.caption = form.FieldText(IPTCCaption);
  state.record.copyrightNotice = form.FieldText(IPTCCopyright);
  state.record.headline = form.FieldText(IPTCHeadline);
  state.keepTime = !form.ModifyTime();
  state.edited = {form.Edited(IPTCHeadline), form.Edited(IPTCCaption), form.Edited(IPTCCopyright)};
  return true;
}

void SetIPTCDialogRunnerForTesting(IPTCDialogRunner runner) { g_testRunner = std::move(runner); }

bool EditIPTCDialog(IPTCInfo& record, const std::u16string& path, int& keepTime, IPTCFieldsEdited* edited) {
  IPTCDialogState& state = g_iptcDialogState;
  state.record = record;
  state.path = path;
  // edited is cleared so a run without Save reports nothing changed.
  state.edited = {};
  bool saved = false;
  if (g_testRunner) {
    saved = g_testRunner(state);
  } else {
    ModalScreen screen;
    if (screen.IsOpen()) {
      EditIPTCWindow window(state.record, state.path, screen.Width(), screen.Height());
      RunForm(screen, window);
      saved = ApplyIPTCForm(window.Form(), state);
    }
  }
  // After anything but Save, state.record still holds the record passed in.
  record = state.record;
  keepTime = state.keepTime ? 1 : 0;
  if (edited) *edited = state.edited;
  return saved;
}

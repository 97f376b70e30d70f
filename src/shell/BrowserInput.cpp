/*
 * Runs the text input field. OpenInput sets the mode, its prompt and hint, and the text, and
 * stamps pendingCompletionTime. Completions come from the database for a mode and text.
 * AcceptCompletion takes the selected entry, recomputes the list from it and sets the pending time
 * back to -1. Every method here asks for a frame redraw.
 */
#include "database/DBInterface.h"
#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "shell/InputModeTable.h"

void Browser::OpenInput(InputMode mode, const std::u16string& text) {
  // Reopening with the same mode and text returns at once, so the completion timestamp is not
  // restarted.
  if (mode == inputMode && text == inputField.GetText()) return;
  inputMode = mode;
  if (const InputModeInfo* info = FindInputMode(mode))
    inputField.SetPromptAndHint(info->prompt, InputHint(mode, g_settings.GetInt(UseWordIndexing) != 0));
  pendingCompletionTime = static_cast<int>(SDL_GetTicks());
  inputField.SetText(text);
  canvas.redrawFlags |= RedrawFrame;
}

void Browser::UpdateCompletions(InputMode mode, const std::u16string& text) {
  inputField.SetCompletions(ComputeCompletions(mode, text, TheDB));
  canvas.redrawFlags |= RedrawFrame;
}

std::u16string Browser::AcceptCompletion() {
  const std::u16string chosen = inputField.SelectedCompletion();
  // The list is rebuilt from the accepted entry, so further completions continue from it.
  UpdateCompletions(inputMode, chosen);
  canvas.redrawFlags |= RedrawFrame;
  // -1 means no completion is waiting.
  pendingCompletionTime = -1;
  return chosen;
}

int Browser::MoveCompletion(int step) {
  canvas.redrawFlags |= RedrawFrame;
  return inputField.MoveSelection(step);
}

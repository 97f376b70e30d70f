#include "views/ViewProgress.h"

#include <SDL.h>

namespace {

ViewProgressDisplay& Display() {
  static ViewProgressDisplay display;
  return display;
}

}  // namespace

void AttachViewProgress(ViewProgressDisplay display) { Display() = std::move(display); }

ViewProgress::~ViewProgress() { SDL_WM_SetCaption("Lumisto", nullptr); }

bool ViewProgress::Show(const std::u16string& message, float fraction) {
  const ViewProgressDisplay& display = Display();
  return display && display({title_, text_, mode_, &message, fraction});
}

bool ViewProgress::Count(const std::u16string& name) {
  return ++counted_ % 8 == 0 && Show(name, -1);
}

/*
 * Wraps one operation's progress display, made through a factory the shell attaches; without a
 * factory every call shows nothing and reports no stop.
 */
#include "views/ViewProgress.h"

#include <SDL.h>

namespace {

ViewProgressFactory& Factory() {
  static ViewProgressFactory factory;
  return factory;
}

}  // namespace

void AttachViewProgress(ViewProgressFactory factory) { Factory() = std::move(factory); }

ViewProgress::ViewProgress(const std::u16string& title, const std::u16string& text, int mode) {
  // With no factory, display_ stays null and Show and Count return false.
  if (Factory()) display_ = Factory()(title, text, mode);
}

ViewProgress::~ViewProgress() {
  display_.reset();
  // The display is destroyed before the caption is reset.
  SDL_WM_SetCaption("Lumisto", nullptr);
}

bool ViewProgress::Show(const std::u16string& message, float fraction) {
  return display_ && display_->Update(message, fraction);
}

// Count shows on the 8th, 16th, … call; the other calls return false without asking for a stop.
bool ViewProgress::Count(const std::u16string& name) { return ++counted_ % 8 == 0 && Show(name, -1); }

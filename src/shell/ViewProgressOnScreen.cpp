/*
 * Adapts Progress to the ViewProgressDisplay interface the view operations use.
 * AttachViewProgressOnScreen registers a factory that builds one display per operation on the
 * given Browser. DetachViewProgressOnScreen clears that factory by registering nullptr.
 */
#include "shell/ViewProgressOnScreen.h"

#include <memory>

#include "shell/Progress.h"
#include "views/ViewProgress.h"

namespace {

class ProgressOnScreen : public ViewProgressDisplay {
 public:
  ProgressOnScreen(Browser& browser, const std::u16string& title, const std::u16string& text, int mode)
      : progress_(browser, title, text, mode, false) {}

  // A negative fraction leaves the bar as it stands. The message is set before Update so that a
  // repaint, if one is due, already shows it.
  bool Update(const std::u16string& message, float fraction) override {
    progress_.message = message;
    if (fraction >= 0) progress_.overlay.SetProgress(fraction);
    return progress_.Update();
  }
  bool QuitRequested() const override { return progress_.QuitRequested(); }
  void InstallAsProgressHandler() override { progress_.InstallAsProgressHandler(); }

 private:
  Progress progress_;
};

}  // namespace

void AttachViewProgressOnScreen(Browser& browser) {
  // The browser is captured by reference, so it must outlive the attachment until
  // DetachViewProgressOnScreen.
  AttachViewProgress([&browser](const std::u16string& title, const std::u16string& text, int mode) {
    return std::unique_ptr<ViewProgressDisplay>(new ProgressOnScreen(browser, title, text, mode));
  });
}

void DetachViewProgressOnScreen() { AttachViewProgress(nullptr); }

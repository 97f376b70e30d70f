#pragma once
// The progress of loading a folder, saving a layout or running a search,
// reported to a progress display while the operation runs (a folder's entries
// every eighth step); the window caption returns to "Lumisto" when it ends.
// The display belongs to the shell, which attaches it (AttachViewProgress)
// once the main screen exists; until then the steps are counted and nothing
// is shown.

#include <functional>
#include <memory>
#include <string>

// One operation's display, made when the operation starts and destroyed when
// it ends.
class ViewProgressDisplay {
 public:
  virtual ~ViewProgressDisplay() = default;
  // Shows the message and the fraction done (negative: unknown, the box's
  // stripes move on); true when the user asked to stop.
  virtual bool Update(const std::u16string& message, float fraction) = 0;
  // Whether a stop was asked for by a quit request (the window closing,
  // SIGTERM) rather than by Escape.
  virtual bool QuitRequested() const { return false; }
  // From now until it is destroyed, the library's progress handler: a stop
  // asked for during a statement interrupts it. A display that cannot be
  // asked to stop leaves statements alone.
  virtual void InstallAsProgressHandler() {}
};

// Makes the display of an operation from its title, its text and its box
// (0 a bar, 1 moving stripes).
using ViewProgressFactory = std::function<std::unique_ptr<ViewProgressDisplay>(
    const std::u16string& title, const std::u16string& text, int mode)>;
// An empty factory detaches the display.
void AttachViewProgress(ViewProgressFactory factory);

class ViewProgress {
 public:
  ViewProgress(const std::u16string& title, const std::u16string& text, int mode);
  ~ViewProgress();
  ViewProgress(const ViewProgress&) = delete;
  ViewProgress& operator=(const ViewProgress&) = delete;

  // Shows the message now; true when the user asked to stop.
  bool Show(const std::u16string& message, float fraction);
  // Counts one entry; after every eighth its name is shown. True when the
  // user asked to stop.
  bool Count(const std::u16string& name);
  // Whether the program was asked to quit meanwhile: even an operation that
  // Escape cannot stop then ends, as the program is about to exit.
  bool QuitRequested() const { return display_ && display_->QuitRequested(); }
  // For a search: Escape or a quit request then interrupts the statement
  // running, until this progress ends.
  void InstallAsProgressHandler() {
    if (display_) display_->InstallAsProgressHandler();
  }

 private:
  std::unique_ptr<ViewProgressDisplay> display_;
  int counted_ = 0;
};

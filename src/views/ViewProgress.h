#pragma once
// The progress of loading a folder or saving a layout, reported every eighth
// step to the progress display while the operation runs; the window caption
// returns to "Lumisto" when it ends. Until a progress display is attached
// (AttachViewProgress), the steps are counted and nothing is shown.

#include <functional>
#include <string>

// What the display is asked: the operation's title and text, its box (0 a
// bar, 1 moving stripes), the message and the fraction done (-1 unknown).
// It answers true when the user asked to stop.
struct ViewProgressReport {
  const char16_t* title;
  const char16_t* text;
  int mode;
  const std::u16string* message;
  float fraction;
};
using ViewProgressDisplay = std::function<bool(const ViewProgressReport&)>;
void AttachViewProgress(ViewProgressDisplay display);

class ViewProgress {
 public:
  ViewProgress(const char16_t* title, const char16_t* text, int mode) : title_(title), text_(text), mode_(mode) {}
  ~ViewProgress();
  ViewProgress(const ViewProgress&) = delete;
  ViewProgress& operator=(const ViewProgress&) = delete;

  // Shows the message now; true when the user asked to stop.
  bool Show(const std::u16string& message, float fraction);
  // Counts one entry; after every eighth it is shown. True when the user
  // asked to stop.
  bool Count(const std::u16string& name);

 private:
  const char16_t* title_;
  const char16_t* text_;
  int mode_;
  int counted_ = 0;
};

#pragma once
// The progress display of an operation that runs long on the main thread
// (loading a folder, saving a layout, a search): the operation keeps one on
// its stack and calls Update between its steps. At most every 200 ms Update
// repaints the main screen without loading anything, puts the progress box on
// top, names the operation in the window caption, and reports whether the
// user pressed Escape or asked to quit. A quit request is posted again, so
// the program still ends once the operation is over. A search installs it as the library's
// progress handler, so that Escape interrupts a running statement.

#include <SDL.h>

#include <string>

#include "widgets/ProgressOverlay.h"

class Browser;

// The repaint waits this long after the last frame drawn by anyone.
constexpr unsigned kProgressInterval = 200;

class Progress {
 public:
  // mode 0 a bar, 1 moving stripes; the text goes to the status line and is
  // the first message. Nothing is drawn yet.
  Progress(Browser& browser, const std::u16string& title, const std::u16string& text, int mode,
           bool keepRedrawFlags);
  // Puts the caption back, and the handler when it is installed.
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // True when the user asked to cancel since the last repaint.
  bool Update();
  // Whether one of the cancels was a quit request (the window closing,
  // SIGTERM). The request itself stays queued for the event loop.
  bool QuitRequested() const { return quitRequested_; }
  // Update as the library's progress handler until this object goes: a
  // cancel interrupts the statement running.
  void InstallAsProgressHandler();

  // Changed by the operation between updates (the file being handled, say).
  std::u16string message;
  ProgressOverlay overlay;
  // Shows each repainted frame. A test that reads the frame back puts its own
  // here: what a swap leaves in the buffer drawn into is undefined.
  void (*present)() = SDL_GL_SwapBuffers;

 private:
  static int Handler(void* progress);
  bool RepaintDue() const;
  bool TakeCancelRequests();
  void Repaint();

  Browser& browser_;
  std::u16string statusText_;
  bool keepRedrawFlags_;
  bool installed_ = false;
  bool quitRequested_ = false;
};

#pragma once
// A private X server (Xvfb) for one end-to-end test, so that its screenshots
// hold only the program under test, and the tools that drive it: xdotool for
// keys and windows, ImageMagick's import for screenshots.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"

struct Screenshot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // rows from the top, 3 bytes a pixel

  struct Rgb {
    int r, g, b;
  };
  Rgb At(int x, int y) const;
  // Over every second row and column: how many pixels pass the test, and
  // their centre ((-1, -1) when none does).
  int Count(bool (*test)(const Rgb&)) const;
  std::pair<double, double> Centre(bool (*test)(const Rgb&)) const;
};

class Desktop {
 public:
  // Starts Xvfb, on a display number it chooses, with a screen of the given
  // size; not Ready when it could not start within ten seconds.
  Desktop(int width, int height);
  bool Ready() const { return server_ != nullptr; }
  const std::string& Display() const { return display_; }

  // Runs xdotool with these arguments on this display; its output.
  std::string Xdotool(const std::vector<std::string>& arguments, int* exitCode = nullptr) const;
  // The id of the window with exactly this name, waiting up to `seconds`;
  // "" when none appears.
  std::string WaitForWindow(const std::string& name, double seconds) const;
  // The same window with the keyboard given to it, for the keys that follow.
  std::string FocusWindow(const std::string& name, double seconds) const;
  // Gives each of these characters a key of its own in the server's keyboard
  // map, for xdotool's "key" by keysym name. xdotool otherwise lends a spare
  // key to a keysym the map lacks for one keystroke, and a program that reads
  // its queue late looks the key up after it was taken back and gets nothing.
  // False when the map is full.
  bool MapKeys(const std::u32string& characters) const;
  // The whole screen; also written as a PNG to pngPath when it is not empty.
  Screenshot Capture(const std::string& pngPath = "") const;

 private:
  std::string display_;
  std::unique_ptr<ChildProcess> server_;
};

#pragma once
// The box in the middle of the screen during a long operation: a title, a
// bar and a message on a black rounded panel. Mode 0 fills a white bar to a
// fraction; mode 1 shows stripes moving along for operations that cannot
// count their steps; any other mode shows no bar.

#include <string>

#include "widgets/Fonts.h"
#include "widgets/RoundedPanel.h"
#include "widgets/Text.h"

class ProgressOverlay {
 public:
  // The box has no size until a title or a message is set.
  ProgressOverlay(int mode, const std::u16string& title, const std::u16string& message,
                  const Font& titleFont = g_fonts.InputFieldFont,
                  const Font& messageFont = g_fonts.StatusLineFont);

  void SetTitle(const std::u16string& text);
  void SetMessage(const std::u16string& text);
  // Mode 1: a negative value moves the stripes on by a tenth of their period,
  // other values set their phase. Other modes: the fraction done; negative
  // values are ignored.
  void SetProgress(float value);
  float Progress() const { return progress_; }

  int GetWidth() const { return box_.width; }
  int GetHeight() const { return box_.height; }
  // Draws the box with its top-left corner at the current origin.
  void Draw() const;

 private:
  void UpdateSize();

  int mode_;
  float progress_ = 0;
  RoundedPanel box_;
  Text title_;
  Text message_;
};

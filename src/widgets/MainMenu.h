#pragma once
// The bar of icons at the top edge of the screen. A white translucent panel
// slides down behind it while the icons fade in; icons are packed from the
// left end and from the right end of the bar, separators are narrow gaps, and
// a click on an enabled icon posts its command for the event loop. The shell
// builds a new menu each time it opens and closes it by replacing it with a
// menu of height 0. Coordinates are window pixels from the window's top-left
// corner, the same as pointer positions.

#include <GL/gl.h>

#include <string>
#include <vector>

#include "widgets/MainMenuEntry.h"
#include "widgets/RoundedPanel.h"
#include "widgets/SmoothValue.h"

class MainMenu {
 public:
  // Each value is cut to a whole number. An empty bar, fading in from 0.
  MainMenu(float x, float y, float width, float height);

  // Appends an icon next to the last one packed from the same end; icons are
  // ToolbarIconSize square, separators are 8 wide.
  void AddEntry(const std::u16string& label, int command, int alignment, int flags, GLuint texture);
  void AddSeparator(int alignment);
  // x of a new entry's edge on the side it is packed from: the left edge of
  // the leftmost right-packed entry (or the bar width), or the right edge of
  // the rightmost left-packed entry (or 0).
  float NextEntryPosition(int alignment) const;

  // Whether the window point lies on the bar (right and bottom edges outside).
  bool Contains(float px, float py) const;
  // The label of the first entry under the point, separators and disabled
  // icons included, which becomes the hovered entry; "" and no hovered entry
  // when there is none.
  std::u16string EntryLabelAt(float px, float py);
  // Posts the command of the first enabled entry under the point and answers
  // true; false when the point is off the bar or on no enabled entry.
  bool Click(float px, float py);

  // Draws the panel, slid down by the fade, and the icons, faded in by it;
  // then advances the fade. True while the fade still moves. A menu of height
  // 0 is closed: it draws nothing and answers false.
  bool Draw();

  bool Closed() const { return height_ == 0; }
  // How far down from the window's top the pointer keeps the menu open.
  int Height() const { return height_; }
  // Shown at full opacity from the next frame on, without sliding in.
  void ShowAtOnce() { fade_.target = fade_.current = 1; }
  int Hovered() const { return hovered_; }
  float Fade() const { return fade_.current; }
  const std::vector<MainMenuEntry>& Entries() const { return entries_; }

 private:
  std::vector<MainMenuEntry> entries_;
  int x_, y_;
  int width_, height_;
  SmoothValue fade_;
  int hovered_ = -1;
  RoundedPanel panel_;
};

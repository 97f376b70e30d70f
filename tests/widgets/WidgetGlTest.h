#pragma once
// Drawing tests of the widgets: the GL window of GlTest, the shell's shared
// textures and the eight fonts opened from the default settings, drawing from
// the window's top-left corner.

#include <vector>

#include "support/GlTest.h"

class WidgetGlTest : public GlTest {
 protected:
  void SetUp() override;

  // The smallest box holding every pixel whose red exceeds threshold
  // (right and bottom exclusive); all 0 when there is none.
  struct Bounds {
    int left, top, right, bottom;
  };
  Bounds LitBounds(int threshold = 64) const;
  // The red channel of row y of the frame, left to right.
  std::vector<int> RedRow(int y) const;
};

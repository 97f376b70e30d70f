#pragma once
// The main screen of every frame test, made before each test.

#include "support/BrowserFixture.h"

class FrameTest : public BrowserFixture {
 public:
  static constexpr int W = 320, H = 240;

 protected:
  FrameTest() : BrowserFixture(W, H, true) {}
};

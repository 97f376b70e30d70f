#pragma once
// The main screen of every frame test, made before each test.

#include "images/Image.h"
#include "support/BrowserFixture.h"

class FrameTest : public BrowserFixture {
 public:
  static constexpr int W = 320, H = 240;

 protected:
  FrameTest() : BrowserFixture(W, H, true) {}

  // A fresh main screen: a (selected), b to its right, c below it.
  void StartWithThreePictures() {
    Start();
    ASSERT_FALSE(browser_->Failed());
    AddPicture("a.jpg", 60, 40, {200, 0, 0}, 200, 0)->selected = true;
    AddPicture("b.jpg", 60, 40, {0, 200, 0}, 300, 0);
    AddPicture("c.jpg", 60, 40, {0, 0, 200}, 200, 100);
  }
};

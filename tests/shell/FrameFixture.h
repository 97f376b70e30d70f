#pragma once
// The main screen in a real window (needs an X display), with pictures placed
// in its view by the test, and read-backs of what a frame drew.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/Browser.h"
#include "support/TestFolder.h"

class FrameTest : public ::testing::Test {
 public:
  static constexpr int W = 320, H = 240;

 protected:

  void SetUp() override;
  void TearDown() override;

  // A library picture of one colour, width x height, placed at the canvas
  // point (x, y) at the end of the view.
  Image* AddPicture(const std::string& name, int width, int height, std::vector<unsigned char> rgb, float x,
                    float y);
  // A file with the picture's name that no decoder can read.
  Image* AddBrokenPicture(const std::string& name, float x, float y);
  // Frames until nothing moves or loads any more; false when it never settles.
  bool RenderUntilSettled();

  TestFolder folder;
  std::unique_ptr<Browser> browser;
  std::vector<int> saved_;
};

struct Rgb {
  int r, g, b;
};

// The frame being drawn (the back buffer), from the window's top-left corner.
Rgb PixelAt(int x, int y);
// The gradient of an empty screen at a row.
Rgb GradientAt(int y);
bool Near(Rgb a, Rgb b, int tolerance = 4);
std::string Describe(Rgb p);

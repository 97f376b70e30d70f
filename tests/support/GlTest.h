#pragma once
// A test fixture drawing into the process's OpenGL window, cleared and with the
// program's projection and default GL state at the start of every test. Skips
// the test when there is no X display at all, and fails it when there is one
// but no window opens.

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/GlWindow.h"

class GlTest : public ::testing::Test {
 protected:
  static constexpr int Width = 320;
  static constexpr int Height = 240;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY is not set)";
    static GlWindow window(Width, Height);
    window_ = &window;
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    ResetGlState(Width, Height);
  }

  const GlWindow& Window() const { return *window_; }
  Rgba8 Pixel(int x, int y) const { return ReadPixel(*window_, x, y); }

 private:
  const GlWindow* window_ = nullptr;
};

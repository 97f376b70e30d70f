#pragma once
// A test fixture with an OpenGL window of its own. Skips the test when there is
// no X display at all, and fails it when there is one but no window opens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/GlWindow.h"

class GlTest : public ::testing::Test {
 protected:
  static constexpr int Width = 320;
  static constexpr int Height = 240;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY is not set)";
    window_ = std::make_unique<GlWindow>(Width, Height);
    ASSERT_TRUE(window_->IsOpen()) << window_->Error();
  }
  void TearDown() override { window_.reset(); }

  const GlWindow& Window() const { return *window_; }
  Rgba8 Pixel(int x, int y) const { return ReadPixel(*window_, x, y); }

 private:
  std::unique_ptr<GlWindow> window_;
};

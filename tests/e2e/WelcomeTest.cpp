// The program as a user meets it: started on a desktop of its own, driven
// with keys, and looked at in screenshots.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "Eventually.h"
#include "WhatWasSeen.h"
#include "support/Desktop.h"
#include "support/ChildProcess.h"
#include "support/ScopedEnvironment.h"
#include "support/TestFolder.h"
#include "util/Registry.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

bool Near(Screenshot::Rgb p, Screenshot::Rgb q) {
  return std::abs(p.r - q.r) <= 4 && std::abs(p.g - q.g) <= 4 && std::abs(p.b - q.b) <= 4;
}

// The gradient at the top, half-way down and at the bottom of the screen.
const Screenshot::Rgb kTop = {75, 75, 120}, kMiddle = {83, 98, 142}, kBottom = {90, 120, 163};

bool OnPath(const std::string& tool) {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');)
    if (access((folder + "/" + tool).c_str(), X_OK) == 0) return true;
  return false;
}

// The message panel covers the middle of the screen's centre row: its dark
// background and white text, and nowhere the gradient that lies around it.
bool PanelShown(const Screenshot& shot) {
  int covered = 0;
  for (int x = 3 * kWidth / 8; x < 5 * kWidth / 8; ++x) covered += !Near(shot.At(x, kHeight / 2), kMiddle);
  return covered == kWidth / 4;
}

// The gradient's colour half-way down.
bool GradientAtCentre(const Screenshot& shot) { return Near(shot.At(kWidth / 2, kHeight / 2), kMiddle); }


class WelcomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is missing (scripts/install-deps installs it)";
    desktop_ = std::make_unique<Desktop>(kWidth, kHeight);
    ASSERT_TRUE(desktop_->Ready()) << "no Xvfb started";
  }

  std::unique_ptr<ChildProcess> Start() {
    return std::make_unique<ChildProcess>(std::vector<std::string>{LUMISTO_PROGRAM},
                                          EnvironmentChanges{{"DISPLAY", desktop_->Display().c_str()}});
  }

  // The program's window, focused for the keys that follow.
  std::string Window() {
    return desktop_->FocusWindow("Lumisto", kHangLimitSeconds);
  }

  // Waits until a frame is shown (the gradient at the top) that passes the
  // test, and returns the last screenshot.
  Screenshot WaitForScreen(bool (*test)(const Screenshot&), const std::string& png) {
    Screenshot shot;
    Eventually(
        [&] {
          shot = desktop_->Capture();
          return shot.width && Near(shot.At(4, 0), kTop) && test(shot);
        },
        200);
    desktop_->Capture(work_.File(png));
    return shot;
  }

  FreshXdgFolders folders_;
  TestFolder work_;
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace

TEST_F(WelcomeTest, WelcomeOnceThenEscapeClosesItAndQuits) {
  auto program = Start();
  ASSERT_TRUE(program->Started());
  const std::string window = Window();
  ASSERT_FALSE(window.empty()) << WhatWasSeen(*desktop_, program.get());
  EXPECT_EQ(desktop_->Xdotool({"getwindowname", window}), "Lumisto\n");
  EXPECT_NE(desktop_->Xdotool({"getwindowgeometry", window}).find("Geometry: 1024x768"), std::string::npos);

  Screenshot shot = WaitForScreen(PanelShown, "welcome.png");
  EXPECT_TRUE(PanelShown(shot)) << "the welcome panel" << WhatWasSeen(*desktop_, program.get());
  EXPECT_TRUE(Near(shot.At(4, 0), kTop));
  EXPECT_TRUE(Near(shot.At(4, kHeight - 1), kBottom));

  desktop_->Xdotool({"key", "Escape"});
  shot = WaitForScreen(GradientAtCentre, "closed.png");
  EXPECT_TRUE(GradientAtCentre(shot)) << "the panel closed" << WhatWasSeen(*desktop_, program.get());
  EXPECT_TRUE(program->Running());

  desktop_->Xdotool({"key", "Escape"});
  EXPECT_TRUE(EndsWithCodeZero(*desktop_, *program));
  uint32_t welcome = 0;
  ASSERT_TRUE(RegReadDword("Software\\Lumisto\\Lumisto\\Preferences", "WelcomeMessage", &welcome,
                           HKEY_CURRENT_USER));
  EXPECT_EQ(welcome, 4044u);

  // The second start shows no welcome; one Escape ends it.
  program = Start();
  ASSERT_FALSE(Window().empty()) << WhatWasSeen(*desktop_, program.get());
  shot = WaitForScreen(GradientAtCentre, "second.png");
  EXPECT_TRUE(GradientAtCentre(shot)) << "no panel" << WhatWasSeen(*desktop_, program.get());
  EXPECT_FALSE(PanelShown(shot));
  desktop_->Xdotool({"key", "Escape"});
  EXPECT_TRUE(EndsWithCodeZero(*desktop_, *program));
}

TEST_F(WelcomeTest, ClickOnTheTopLeftPixelQuits) {
  auto program = Start();
  ASSERT_FALSE(Window().empty()) << WhatWasSeen(*desktop_, program.get());
  desktop_->Xdotool({"mousemove", "--sync", "0", "0", "click", "1"});
  EXPECT_TRUE(EndsWithCodeZero(*desktop_, *program));
}

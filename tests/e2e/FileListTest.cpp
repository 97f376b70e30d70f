// The file list as a user meets it: a click at the left edge of the screen
// opens it over the folder's pictures, the arrow keys walk its rows and Enter
// opens the picture of the row in the viewer; Escape closes the list, and with
// nothing left open ends the program.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Eventually.h"
#include "FreshStart.h"
#include "WhatWasSeen.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// The list's dark panel along the left side of the screen's lower quarter,
// where the background's gradient shows while it is closed.
int DarkPixelsAtTheLeft(const Screenshot& shot) {
  int count = 0;
  for (int x = 20; x < 180; ++x) {
    const Screenshot::Rgb p = shot.At(x, kHeight * 3 / 4);
    count += p.r + p.g + p.b < 200;
  }
  return count;
}

bool Saturated(const Screenshot::Rgb& p) {
  return std::max({p.r, p.g, p.b}) > 180 && std::min({p.r, p.g, p.b}) < 80;
}

class FileListEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
    const unsigned char colours[3][3] = {{230, 20, 20}, {20, 200, 20}, {20, 20, 230}};
    const char* const names[3] = {"a.jpg", "b.jpg", "c.jpg"};
    for (int i = 0; i < 3; ++i) {
      JpegFixture fixture(160 + i, 120, 3);
      fixture.color = {colours[i][0], colours[i][1], colours[i][2]};
      WriteJpeg(Pictures() + "/" + names[i], fixture);
    }
  }

  const std::string& Pictures() const { return start_.pictures; }

  // The program on the folder, its window focused once the thumbnails show.
  std::string Start(Desktop& desktop, ChildProcess& program) {
    const std::string window = desktop.FocusWindow("Lumisto", kHangLimitSeconds);
    EXPECT_FALSE(window.empty()) << WhatWasSeen(desktop, &program);
    if (window.empty()) return window;
    const bool shown = Eventually([&] {
      const Screenshot shot = desktop.Capture();
      int saturated = 0;
      for (int y = 0; y < shot.height; y += 2)
        for (int x = 0; x < shot.width; x += 2) saturated += Saturated(shot.At(x, y));
      return saturated >= 600;
    });
    EXPECT_TRUE(shown) << "the thumbnails never showed" << WhatWasSeen(desktop, &program);
    return window;
  }
  // A click in the left edge strip, and the screen once the list shows
  // beside the gradient that had `closed` dark pixels (the last screen when
  // it never does).
  Screenshot ClickTheLeftEdge(Desktop& desktop, const std::string& png, int closed) {
    desktop.Xdotool({"mousemove", "2", std::to_string(kHeight / 2), "click", "1"});
    Screenshot shot;
    Eventually([&] {
      shot = desktop.Capture();
      return DarkPixelsAtTheLeft(shot) > closed + 100;
    });
    desktop.Capture(start_.root.File(png));
    return shot;
  }
  void Keys(Desktop& desktop, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      desktop.Xdotool({"key", key});
      usleep(200000);
    }
  }

  FreshStart start_;
};

}  // namespace

// The rows: "Directories", ".", "..", a blank header, then the pictures in
// name order (the names differ, so they form one group). Six steps down is b.jpg.
TEST_F(FileListEndToEndTest, TheKeysWalkToAPictureThatEnterOpens) {
  Desktop desktop(kWidth, kHeight);
  ASSERT_TRUE(desktop.Ready());
  ChildProcess program({LUMISTO_PROGRAM, Pictures()}, {{"DISPLAY", desktop.Display().c_str()}});
  const std::string window = Start(desktop, program);
  ASSERT_FALSE(window.empty());
  Keys(desktop, {"alt+n"});
  usleep(1000000);
  const int closed = DarkPixelsAtTheLeft(desktop.Capture());

  EXPECT_GT(DarkPixelsAtTheLeft(ClickTheLeftEdge(desktop, "file-list.png", closed)), closed + 100)
      << "the file list never showed" << WhatWasSeen(desktop, &program);
  Keys(desktop, {"Down", "Down", "Down", "Down", "Down", "Down", "Return"});
  Eventually([&] { return desktop.Xdotool({"getwindowname", window}) == "b.jpg - Lumisto\n"; });
  desktop.Capture(start_.root.File("viewer.png"));
  EXPECT_EQ(desktop.Xdotool({"getwindowname", window}), "b.jpg - Lumisto\n") << WhatWasSeen(desktop, &program);
  EXPECT_TRUE(program.Running());

  desktop.Xdotool({"key", "Escape"});
  EXPECT_TRUE(EndsWithCodeZero(desktop, program));
}

TEST_F(FileListEndToEndTest, EscapeClosesTheListAndThenEndsTheProgram) {
  Desktop desktop(kWidth, kHeight);
  ASSERT_TRUE(desktop.Ready());
  ChildProcess program({LUMISTO_PROGRAM, Pictures()}, {{"DISPLAY", desktop.Display().c_str()}});
  ASSERT_FALSE(Start(desktop, program).empty());
  const int closed = DarkPixelsAtTheLeft(desktop.Capture());
  EXPECT_GT(DarkPixelsAtTheLeft(ClickTheLeftEdge(desktop, "file-list.png", closed)), closed + 100)
      << "the file list never showed" << WhatWasSeen(desktop, &program);

  desktop.Xdotool({"key", "Escape"});
  Eventually([&] { return DarkPixelsAtTheLeft(desktop.Capture()) < closed + 20; });
  EXPECT_LT(DarkPixelsAtTheLeft(desktop.Capture(start_.root.File("closed.png"))), closed + 20)
      << "the first Escape closes the list" << WhatWasSeen(desktop, &program);
  EXPECT_TRUE(program.Running()) << "the first Escape closes the list only";
  desktop.Xdotool({"key", "Escape"});
  EXPECT_TRUE(EndsWithCodeZero(desktop, program));
}

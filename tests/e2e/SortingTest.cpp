// Sorting a real folder with the Alt keys, as a user would: the program packs
// the groups, and the layout it stores at exit is the packed one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Eventually.h"
#include "FreshStart.h"
#include "WhatWasSeen.h"
#include "database/DBInterface.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"

namespace {

using Positions = std::map<std::string, std::pair<double, double>>;

const std::vector<unsigned char> kRed = {220, 30, 30}, kBlue = {30, 30, 220};
bool Red(const Screenshot::Rgb& p) { return p.r > 180 && p.g < 80 && p.b < 80; }
bool Blue(const Screenshot::Rgb& p) { return p.b > 180 && p.r < 80 && p.g < 80; }

class SortingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  }

  const std::string& Pictures() const { return start_.pictures; }

  // A picture of one colour; its size keeps the files apart by content.
  void Picture(const std::string& name, std::vector<unsigned char> color, int width, time_t modified = 0) {
    JpegFixture fixture(width, 90, 3);
    fixture.color = std::move(color);
    const std::string path = Pictures() + "/" + name;
    WriteJpeg(path, fixture);
    if (modified == 0) return;
    const utimbuf times{modified, modified};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
  }

  // Starts the program on the folder, presses the keys once the window is up
  // and both colours show, waits until the screen shows the sorted view
  // (`sorted`), keeps a screenshot, and ends the program with Escape.
  void SortAndQuit(Desktop& desktop, const std::string& keys, const std::string& png,
                   const std::function<bool(const Screenshot&)>& sorted) {
    ChildProcess program({LUMISTO_PROGRAM, Pictures()}, {{"DISPLAY", desktop.Display().c_str()}});
    const std::string window = desktop.FocusWindow("Lumisto", kHangLimitSeconds);
    ASSERT_FALSE(window.empty()) << WhatWasSeen(desktop, &program);
    ASSERT_TRUE(Eventually([&] {
      const Screenshot shot = desktop.Capture();
      return shot.Count(Red) > 0 && shot.Count(Blue) > 0;
    })) << "the pictures never showed" << WhatWasSeen(desktop, &program);
    desktop.Xdotool({"key", keys});
    EXPECT_TRUE(Eventually([&] { return sorted(desktop.Capture()); }, 200)) << png << WhatWasSeen(desktop, &program);
    desktop.Capture(start_.root.File(png));
    desktop.Xdotool({"key", "Escape"});
    EXPECT_TRUE(EndsWithCodeZero(desktop, program)) << png;
  }

  // Every stored position of the folder's pictures, relative to the view's
  // top-left corner as the program stores them.
  Positions Stored() const {
    DBInterface library;
    library.OpenFile(Utf8ToUtf16(start_.folders.LibraryPath()));
    DBTable rows = library.QueryTable("select name,x,y from link_file_path");
    Positions positions;
    for (int i = 0; i < rows.Rows(); ++i) positions[rows.Cell(i, 0)] = {rows.Double(i, 1), rows.Double(i, 2)};
    return positions;
  }

  FreshStart start_;
};

}  // namespace

// a9 and a10 mask alike and go by their full names; a100 follows. The three
// form one group, laid out two to a row.
TEST_F(SortingTest, AltNSortsByNameAndTheLayoutIsStored) {
  Picture("a9.jpg", kRed, 120);
  Picture("a10.jpg", kRed, 121);
  Picture("a100.jpg", kBlue, 122);
  Desktop desktop(640, 480);
  ASSERT_TRUE(desktop.Ready());
  SortAndQuit(desktop, "alt+n", "by-name.png", [](const Screenshot& shot) {
    return shot.Centre(Blue).second > shot.Centre(Red).second + 30;
  });
  EXPECT_EQ(Stored(), (Positions{{"a10.jpg", {0, 0}}, {"a9.jpg", {100, 0}}, {"a100.jpg", {0, 100}}}));
}

// Two bursts of four pictures a day apart: two groups of four, packed side by
// side on a landscape screen and one above the other on a portrait one, the
// later burst (the last group) first.
TEST_F(SortingTest, AltDPacksTimeGroupsTowardTheScreensShape) {
  const time_t day = 1262304000;  // 1 January 2010
  for (int i = 0; i < 4; ++i) {
    Picture("early" + std::to_string(i) + ".jpg", kRed, 120 + i, day + 60 * i);
    Picture("late" + std::to_string(i) + ".jpg", kBlue, 130 + i, day + 86400 + 60 * i);
  }
  const struct {
    int width, height;
    double earlyX, earlyY;  // where the early group's top-left picture lies
  } screens[] = {{640, 480, 400, 0}, {480, 640, 0, 400}};
  for (const auto& screen : screens) {
    const bool landscape = screen.width > screen.height;
    const std::string shape = landscape ? "landscape" : "portrait";
    Desktop desktop(screen.width, screen.height);
    ASSERT_TRUE(desktop.Ready());
    // On screen: the blue burst left of the red one, or above it.
    SortAndQuit(desktop, "alt+d", shape + ".png", [landscape](const Screenshot& shot) {
      const auto blue = shot.Centre(Blue), red = shot.Centre(Red);
      return blue.first >= 0 && red.first >= 0 &&
             (landscape ? blue.first + 50 < red.first : blue.second + 50 < red.second);
    });
    const Positions stored = Stored();
    for (int i = 0; i < 4; ++i) {
      const std::pair<double, double> cell{100.0 * (i % 2), 100.0 * (i / 2)};
      EXPECT_EQ(stored.at("late" + std::to_string(i) + ".jpg"), cell) << shape << " " << i;
      const std::pair<double, double> early{screen.earlyX + cell.first, screen.earlyY + cell.second};
      EXPECT_EQ(stored.at("early" + std::to_string(i) + ".jpg"), early) << shape << " " << i;
    }
  }
}

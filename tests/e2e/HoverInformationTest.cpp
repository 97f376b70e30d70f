// The information panel in the real program, driven with the pointer as a
// user would: nothing while the pointer has only just arrived on a
// thumbnail, the panel under it once the pointer rests there, and nothing
// again once the pointer is back on empty canvas.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "Eventually.h"
#include "FreshStart.h"
#include "WhatWasSeen.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

bool Blue(const Screenshot::Rgb& p) { return p.b > 150 && p.r < 90 && p.g < 100; }
// The title's red; the thumbnail's own red marker lies inside the thumbnail.
bool Red(const Screenshot::Rgb& p) { return p.r > 180 && p.g < 80 && p.b < 80; }

struct Bounds {
  int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
  bool Empty() const { return x0 > x1; }
  bool operator==(const Bounds& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

// The pixels that pass the test from row `fromY` down.
Bounds BoundsOf(const Screenshot& shot, bool (*test)(const Screenshot::Rgb&), int fromY = 0) {
  Bounds bounds;
  for (int y = std::max(fromY, 0); y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (!test(shot.At(x, y))) continue;
      bounds.x0 = std::min(bounds.x0, x);
      bounds.y0 = std::min(bounds.y0, y);
      bounds.x1 = std::max(bounds.x1, x);
      bounds.y1 = std::max(bounds.y1, y);
    }
  }
  return bounds;
}

}  // namespace

TEST(HoverInformationTest, APanelShowsUnderAThumbnailOnceThePointerRestsOnIt) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  FreshStart start;
  const std::string& pictures = start.pictures;
  JpegFixture blue(400, 300, 3);
  blue.color = {30, 40, 220};
  WriteJpeg(pictures + "/beach.jpg", blue);

  Desktop desktop(kWidth, kHeight);
  ASSERT_TRUE(desktop.Ready());
  ChildProcess program({LUMISTO_PROGRAM, pictures}, {{"DISPLAY", desktop.Display().c_str()}});
  const std::string window = desktop.FocusWindow("Lumisto", kHangLimitSeconds);
  ASSERT_FALSE(window.empty()) << WhatWasSeen(desktop, &program);

  // Where the thumbnail comes to rest: the same in two screenshots in a row.
  Bounds thumbnail, before;
  Eventually(
      [&] {
        before = thumbnail;
        thumbnail = BoundsOf(desktop.Capture(), Blue);
        return !thumbnail.Empty() && thumbnail == before;
      },
      200);
  ASSERT_FALSE(thumbnail.Empty()) << "the thumbnail never showed" << WhatWasSeen(desktop, &program);
  const int x = (thumbnail.x0 + thumbnail.x1) / 2, y = (thumbnail.y0 + thumbnail.y1) / 2;

  // Parked on empty canvas for a second, then straight onto the thumbnail.
  const std::string emptyX = std::to_string(kWidth / 4), emptyY = std::to_string(kHeight - 100);
  desktop.Xdotool({"mousemove", emptyX, emptyY});
  usleep(1000000);
  desktop.Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
  const Screenshot arrived = desktop.Capture(start.root.File("arrived.png"));
  EXPECT_TRUE(BoundsOf(arrived, Red, thumbnail.y1 + 1).Empty()) << "no panel while the pointer has just arrived";

  Bounds title;
  Eventually([&] {
    title = BoundsOf(desktop.Capture(start.root.File("rested.png")), Red, thumbnail.y1 + 1);
    return !title.Empty();
  });
  ASSERT_FALSE(title.Empty()) << "no panel after the pointer rested on the thumbnail"
                              << WhatWasSeen(desktop, &program);
  // Below the picture grown to 200 x 150 around its centre, centred under it.
  EXPECT_GT(title.y0, y + 75);
  EXPECT_NEAR((title.x0 + title.x1) / 2, x, 4);

  desktop.Xdotool({"mousemove", emptyX, emptyY});
  EXPECT_TRUE(Eventually(
      [&] { return BoundsOf(desktop.Capture(start.root.File("left.png")), Red, thumbnail.y1 + 1).Empty(); }))
      << "the panel stayed after the pointer left the picture" << WhatWasSeen(desktop, &program);

  desktop.Xdotool({"key", "Escape"});
  EXPECT_TRUE(EndsWithCodeZero(desktop, program));
}

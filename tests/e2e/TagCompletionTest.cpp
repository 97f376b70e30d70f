// Tagging as a user does it: on a folder of three pictures, one of which
// carries the IPTC keyword "sunset", all are selected, "sun" is typed into the
// Add tags field and its completion entered; the tag list opens at the right
// edge. When the program ends, every picture file carries the keyword, and
// the library knows each by its new content, with the tag.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "Eventually.h"
#include "FreshStart.h"
#include "TagWrittenBack.h"
#include "WhatWasSeen.h"
#include "database/DBInterface.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/IptcFixtures.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

bool Saturated(const Screenshot::Rgb& p) {
  return std::max({p.r, p.g, p.b}) > 180 && std::min({p.r, p.g, p.b}) < 80;
}

// The list's dark panel along the right side of the screen's middle row,
// where the gradient shows while it is closed.
int DarkPixelsAtTheRight(const Screenshot& shot) {
  int count = 0;
  for (int x = kWidth - 200; x < kWidth - 30; ++x) {
    const Screenshot::Rgb p = shot.At(x, kHeight * 3 / 4);
    count += p.r + p.g + p.b < 200;
  }
  return count;
}

}  // namespace

TEST(TagCompletionTest, SelectedPicturesTaggedThroughACompletionCarryTheKeywordAfterwards) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  FreshStart start;
  const std::string& pictures = start.pictures;
  const std::vector<std::string> files = {pictures + "/a.jpg", pictures + "/b.jpg", pictures + "/c.jpg"};
  const unsigned char colours[3][3] = {{230, 20, 20}, {20, 200, 20}, {20, 20, 230}};
  for (int i = 0; i < 3; ++i) {
    JpegFixture fixture(160, 120, 3);
    fixture.color = {colours[i][0], colours[i][1], colours[i][2]};
    WriteJpeg(files[i], fixture);
  }
  const std::string keyword = IptcDataset(2, 25, "sunset");
  start.root.Write("pictures/c.jpg", WithApp13(ReadFileBytes(files[2]), PhotoshopBlock(&keyword)));
  ASSERT_EQ(ExifToolValue(files[2], "Keywords"), "sunset");

  Desktop desktop(kWidth, kHeight);
  ASSERT_TRUE(desktop.Ready());
  ChildProcess program({LUMISTO_PROGRAM, pictures}, {{"DISPLAY", desktop.Display().c_str()}});
  const std::string window = desktop.FocusWindow("Lumisto", kHangLimitSeconds);
  ASSERT_FALSE(window.empty()) << WhatWasSeen(desktop, &program);
  ASSERT_TRUE(Eventually([&] { return desktop.Capture().Count(Saturated) >= 600; }))
      << "the thumbnails never showed" << WhatWasSeen(desktop, &program);

  desktop.Xdotool({"key", "ctrl+a"});
  desktop.Xdotool({"key", "ctrl+t"});
  usleep(300000);
  desktop.Xdotool({"type", "sun"});
  // Completions follow the typing after a pause.
  usleep(1500000);
  for (const char* key : {"Down", "Return", "Return"}) {
    desktop.Xdotool({"key", key});
    usleep(300000);
  }

  const int closed = DarkPixelsAtTheRight(desktop.Capture());
  desktop.Xdotool({"mousemove", std::to_string(kWidth - 2), std::to_string(kHeight / 2), "click", "1"});
  EXPECT_TRUE(Eventually([&] { return DarkPixelsAtTheRight(desktop.Capture()) > closed + 100; }))
      << "the tag list never showed" << WhatWasSeen(desktop, &program);
  desktop.Capture(start.root.File("tag-list.png"));

  desktop.Xdotool({"key", "Escape"});
  usleep(500000);
  EXPECT_TRUE(program.Running()) << "the first Escape closes the list only" << WhatWasSeen(desktop, &program);
  desktop.Xdotool({"key", "Escape"});
  EXPECT_TRUE(EndsWithCodeZero(desktop, program));

  DBInterface library;
  library.OpenFile(Utf8ToUtf16(start.folders.LibraryPath()));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    ASSERT_NO_FATAL_FAILURE(ExpectTagAlone(library, file, "sunset"));
  }
}

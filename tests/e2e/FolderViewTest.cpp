// A folder opened from the command line, looked at and left through the icon
// menu as a user would: its thumbnails show, and the menu's Parent entry
// opens the folder above it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Eventually.h"
#include "FreshStart.h"
#include "WhatWasSeen.h"
#include "database/DBInterface.h"
#include "runtime/CommandCode.h"
#include "settings/Settings.h"
#include "shell/MenuContent.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"
#include "widgets/MainMenu.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

bool Red(const Screenshot::Rgb& pixel) { return pixel.r > 180 && pixel.g < 80 && pixel.b < 80; }

// Where the canvas menu of a folder view puts an entry: its centre in window
// pixels, laid out as the program lays it out.
bool EntryCentre(int command, int* x, int* y) {
  CanvasMenuState state;
  MainMenu menu(8, 8, kWidth - 16, g_settings.GetInt(ToolbarIconSize) + 16);
  AddMenuEntries(menu, CanvasMenu(state));
  for (const MainMenuEntry& entry : menu.Entries()) {
    if (entry.command != command || entry.Separator()) continue;
    *x = static_cast<int>(8 + entry.x + entry.width / 2);
    *y = static_cast<int>(8 + entry.y + entry.height / 2);
    return true;
  }
  return false;
}

}  // namespace

TEST(FolderViewTest, ThumbnailsShowAndTheParentEntryOpensTheFolderAbove) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  FreshStart start;
  const std::string& pictures = start.pictures;
  JpegFixture red(160, 120, 3);
  red.color = {230, 20, 20};
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) WriteJpeg(pictures + "/" + name, red);
  int parentX = 0, parentY = 0;
  ASSERT_TRUE(EntryCentre(CommandParent, &parentX, &parentY));

  Desktop desktop(kWidth, kHeight);
  ASSERT_TRUE(desktop.Ready());
  ChildProcess program({LUMISTO_PROGRAM, pictures}, {{"DISPLAY", desktop.Display().c_str()}});
  const std::string window = desktop.FocusWindow("Lumisto", kHangLimitSeconds);
  ASSERT_FALSE(window.empty()) << WhatWasSeen(desktop, &program);

  EXPECT_TRUE(Eventually([&] { return desktop.Capture().Count(Red) >= 300; }))
      << "the thumbnails never showed" << WhatWasSeen(desktop, &program);

  // The top edge opens the menu; the pointer goes down onto the entry once the
  // entry shows there and stands still (two screenshots in a row alike).
  auto entry = [&](const Screenshot& shot) {
    std::vector<int> block;
    for (int y = parentY - 4; y <= parentY + 4; ++y)
      for (int x = parentX - 4; x <= parentX + 4; ++x) {
        const Screenshot::Rgb p = shot.At(x, y);
        block.insert(block.end(), {p.r, p.g, p.b});
      }
    return block;
  };
  const std::vector<int> closed = entry(desktop.Capture());
  desktop.Xdotool({"mousemove", std::to_string(kWidth / 2), "0"});
  std::vector<int> last;
  EXPECT_TRUE(Eventually([&] {
    const std::vector<int> now = entry(desktop.Capture());
    const bool settled = now != closed && now == last;
    last = now;
    return settled;
  })) << "the menu never showed" << WhatWasSeen(desktop, &program);
  desktop.Xdotool({"mousemove", std::to_string(parentX), std::to_string(parentY)});
  usleep(300000);
  desktop.Xdotool({"click", "1"});
  // The parent folder's load hands Ctrl+Q back, and the program ends after it
  // (Escape would stop the load).
  desktop.Xdotool({"key", "ctrl+q"});
  EXPECT_TRUE(EndsWithCodeZero(desktop, program));

  DBInterface library;
  library.OpenFile(Utf8ToUtf16(start.folders.LibraryPath()));
  DBTable rows = library.QueryTable("select link from history where type=1 order by id");
  std::vector<std::string> visited;
  for (int i = 0; i < rows.Rows(); ++i) visited.push_back(Utf16ToUtf8(library.GetPathName(rows.Int(i, 0))));
  EXPECT_EQ(visited, (std::vector<std::string>{pictures, start.root.Path()}));
}

// Pictures renamed and moved as a user does it, then searched for by a later
// run: three pictures are tagged "zebra" (the new tag confirmed), the green
// one is renamed with Ctrl+P "renamed_" and the blue one moved with Ctrl+M
// into a folder Lumisto never opened; the program ends. Started again with
// "-deepfind zebra" it shows all three, and so does a fast search for
// "zebra" typed with Ctrl+F; the library then links each search to the three
// files where they are now.

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramOnPictures.h"
#include "WhatWasSeen.h"
#include "database/DBInterface.h"
#include "util/TextConversion.h"

namespace {

bool Green(const Screenshot::Rgb& p) { return p.g > 150 && p.r < 80 && p.b < 80; }
bool Blue(const Screenshot::Rgb& p) { return p.b > 180 && p.r < 80 && p.g < 80; }

// The top of the screen, where the view's title shows.
std::vector<unsigned char> TitleRows(const Screenshot& shot) {
  const size_t rows = 40;
  return {shot.rgb.begin(), shot.rgb.begin() + std::min(shot.rgb.size(), rows * shot.width * 3)};
}

// The files a stored search of the library shows, each where it exists now.
std::vector<std::string> FilesOf(DBInterface& library, const std::string& label) {
  const int search = library.QueryInt("select id from path where virtual and parent=0 and name='%q'", label);
  std::vector<std::string> files;
  DBTable rows = library.QueryTable("select distinct file from link_file_path where path=%d", search);
  for (int row = 0; row < rows.Rows(); ++row)
    files.push_back(Utf16ToUtf8(library.GetExistingPath(rows.Int(row, 0))));
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

TEST(RenamedPicturesTest, RenamedAndMovedPicturesAreFoundByALaterRun) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  std::string sorted;
  ProgramOnPictures program({"alpha.jpg", "bravo.jpg", "charlie.jpg"}, "OK\n", [&](const ProgramOnPictures& p) {
    sorted = p.Root().File("sorted");
    mkdir(sorted.c_str(), 0755);
  });
  ASSERT_TRUE(program.Shown()) << program.Seen();

  program.Keys({"ctrl+a", "ctrl+t"});
  program.Type("zebra");
  program.Keys({"Return"});
  // Nothing selected, then a click on the thumbnail.
  auto select = [&](bool (*colour)(const Screenshot::Rgb&)) {
    program.Keys({"ctrl+d"});
    const auto [x, y] = program.Capture().Centre(colour);
    ASSERT_GE(x, 0) << "the thumbnail does not show";
    program.Xdotool({"mousemove", std::to_string(static_cast<int>(x)), std::to_string(static_cast<int>(y)), "click",
                     "1"});
    usleep(300000);
  };
  select(Green);
  program.Capture("bravo-selected.png");
  program.Keys({"ctrl+p"});
  program.Type("renamed_");
  program.Keys({"Return"});
  select(Blue);
  program.Keys({"ctrl+m"});
  program.Type(sorted);
  program.Keys({"Return"});
  const std::vector<std::string> now = {program.File("alpha.jpg"), program.File("renamed_bravo.jpg"),
                                        sorted + "/charlie.jpg"};
  EXPECT_TRUE(Eventually([&] { return Exists(now[1]) && Exists(now[2]); }))
      << "the files were not renamed and moved" << program.Seen();
  program.Capture("renamed-and-moved.png");
  EXPECT_TRUE(program.Quit());
  EXPECT_EQ(program.Boxes(), "Insert tag\tInsert new tag 'zebra'?\tOKCancel\tOK\n");

  {
    Desktop desktop(kWidth, kHeight);
    ASSERT_TRUE(desktop.Ready());
    ChildProcess later({LUMISTO_PROGRAM, "-deepfind", "zebra"}, {{"DISPLAY", desktop.Display().c_str()}});
    ASSERT_FALSE(desktop.FocusWindow("Lumisto", kHangLimitSeconds).empty()) << WhatWasSeen(desktop, &later);
    EXPECT_TRUE(Eventually([&] { return desktop.Capture().Count(Saturated) >= 600; }))
        << "the three pictures never showed" << WhatWasSeen(desktop, &later);
    const std::vector<unsigned char> deepTitle = TitleRows(desktop.Capture(program.Root().File("deepfind.png")));
    // Typed at once: the letters wait for the field Ctrl+F opens.
    desktop.Xdotool({"key", "ctrl+f"});
    desktop.Xdotool({"type", "--delay", "50", "zebra"});
    desktop.Xdotool({"key", "Return"});
    EXPECT_TRUE(Eventually([&] { return TitleRows(desktop.Capture()) != deepTitle; }))
        << "the fast search's title never showed" << WhatWasSeen(desktop, &later);
    EXPECT_TRUE(Eventually([&] { return desktop.Capture().Count(Saturated) >= 600; }))
        << "the fast search does not show the three pictures" << WhatWasSeen(desktop, &later);
    desktop.Capture(program.Root().File("fast-search.png"));
    // Results still loading hand Ctrl+Q back, and the program ends after them
    // (Escape would stop them).
    desktop.Xdotool({"key", "ctrl+q"});
    EXPECT_TRUE(EndsWithCodeZero(desktop, later));
  }
  DBInterface library;
  library.OpenFile(Utf8ToUtf16(program.LibraryPath()));
  EXPECT_EQ(FilesOf(library, "tags: zebra"), now);
  EXPECT_EQ(FilesOf(library, "fast: zebra"), now);
}

// What the program opens first for a path or a search on its command line,
// as a user starts it: the folder's visit, or the search's, is in the library
// once it has ended.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "FreshStart.h"
#include "WhatWasSeen.h"
#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

struct Visits {
  bool ended = false;   // with exit code 0
  std::string failure;  // what was seen when it did not
  std::string boxes;
  std::vector<std::string> folders;   // of the history rows of folders, oldest first
  std::vector<std::string> searches;  // of the history rows of searches, oldest first
  int storedPaths = 0;                // virtual path rows: stored searches and views
};

// Starts the program on a desktop of its own with these arguments, ends it
// with Ctrl+Q once its window shows under that caption, and reads the places
// it visited. A folder load or a search still under way hands Ctrl+Q back to
// the program, which ends after it; Escape would stop it, and the program
// would stay. prepare, when given, fills the library before the program starts.
Visits RunOn(const std::vector<std::string>& arguments, const std::string& caption,
             const std::function<void(DBInterface&)>& prepare = nullptr) {
  FreshUserFolders folders;
  if (prepare) {
    std::filesystem::create_directories(folders.DataHome() + "/Lumisto");
    DBInterface library;
    library.OpenFile(Utf8ToUtf16(folders.LibraryPath()));
    prepare(library);
  }
  TestFolder work;
  Desktop desktop(640, 480);
  Visits visits;
  if (!desktop.Ready()) return visits;
  std::vector<std::string> argv = {LUMISTO_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::string log = work.File("boxes.log");
  ChildProcess program(argv, {{"DISPLAY", desktop.Display().c_str()}, {"LUMISTO_MESSAGE_BOX_LOG", log.c_str()}});
  const std::string window = desktop.FocusWindow(caption, kHangLimitSeconds);
  if (window.empty()) {
    visits.failure = "no window named \"" + caption + "\"" + WhatWasSeen(desktop, &program);
    return visits;
  }
  desktop.Xdotool({"key", "ctrl+q"});
  const ::testing::AssertionResult ended = EndsWithCodeZero(desktop, program);
  visits.ended = ended;
  visits.failure = ended.message();
  visits.boxes = ReadFileBytes(log);
  DBInterface library;
  library.OpenFile(Utf8ToUtf16(folders.LibraryPath()));
  for (auto [type, names] : {std::make_pair(HistoryFolder, &visits.folders), std::make_pair(HistorySearch, &visits.searches)}) {
    DBTable rows = library.QueryTable("select link from history where type=%d order by id", type);
    for (int i = 0; i < rows.Rows(); ++i) names->push_back(Utf16ToUtf8(library.GetPathName(rows.Int(i, 0))));
  }
  visits.storedPaths = library.QueryInt("select count(*) from path where virtual");
  return visits;
}

}  // namespace

TEST(FirstViewTest, APathOnTheCommandLineOpensItsFolder) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  TestFolder pictures;
  WriteJpeg(pictures.File("a.jpg"), JpegFixture(40, 30, 3));
  WriteJpeg(pictures.File("b.jpg"), JpegFixture(41, 30, 3));
  const std::string folder = pictures.Path();
  const struct {
    std::string argument;
    std::vector<std::string> visited;
    std::string caption;  // a picture shown names the window
  } cases[] = {
      {folder, {folder}, "Lumisto"},
      {folder + "/", {folder}, "Lumisto"},
      {folder + "/b.jpg", {folder}, "b.jpg - Lumisto"},
      {folder + "/missing.jpg", {folder}, "Lumisto"},
      {folder + "/missing/", {}, "Lumisto"},
      {folder + "/missing/x.jpg", {}, "Lumisto"},
  };
  for (const auto& c : cases) {
    const Visits visits = RunOn({c.argument}, c.caption);
    EXPECT_TRUE(visits.ended) << c.argument << visits.failure;
    EXPECT_EQ(visits.boxes, "") << c.argument;
    EXPECT_EQ(visits.folders, c.visited) << c.argument;
  }
}

// "-find" searches its words deeply, "-deepfind" among tags only; without
// words, or when nothing is found, nothing is stored.
TEST(FirstViewTest, ASearchOnTheCommandLineOpensWhatItFinds) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  TestFolder pictures;
  WriteJpeg(pictures.File("dog.jpg"), JpegFixture(40, 30, 3));
  WriteJpeg(pictures.File("cat.jpg"), JpegFixture(41, 30, 3));
  WriteJpeg(pictures.File("my dog.jpg"), JpegFixture(42, 30, 3));
  // The library knows the pictures; the cat carries the tag "dog".
  auto known = [&](DBInterface& library) {
    for (const char* name : {"dog.jpg", "cat.jpg", "my dog.jpg"}) {
      const std::u16string path = Utf8ToUtf16(pictures.File(name));
      DBFile file(path, GetFileModifiedTime(path), false, false, u"");
      const int id = library.AddFile(library.GetPathId(file.FolderText(), false, false), file);
      if (name[0] == 'c') library.AddTags(id, {u"dog"});
    }
  };
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> searches;
  } cases[] = {
      {{"-find", "dog"}, {"deep: dog"}},
      {{"-deepfind", "dog"}, {"tags: dog"}},
      // One term an argument, blanks and all.
      {{"-find", "my dog"}, {"deep: \"my dog\""}},
      {{"-find"}, {}},
      {{"-find", "zzz"}, {}},
  };
  for (const auto& c : cases) {
    const std::string trace = c.arguments.size() > 1 ? c.arguments[0] + " " + c.arguments[1] : c.arguments[0];
    const Visits visits = RunOn(c.arguments, "Lumisto", known);
    EXPECT_TRUE(visits.ended) << trace << visits.failure;
    EXPECT_EQ(visits.boxes, "") << trace;
    EXPECT_EQ(visits.searches, c.searches) << trace;
    EXPECT_EQ(visits.storedPaths, static_cast<int>(c.searches.size())) << trace;
    EXPECT_TRUE(visits.folders.empty()) << trace;
  }
}

// A missing path of any length is named in the status line as the program
// starts, cut in the middle to fit the screen: the start of the message at
// the left end of the line, its reason at the right end. A path of thousands
// of characters once kept the program from its first frame for minutes.
TEST(FirstViewTest, AMissingPathOfAnyLengthIsNamedOnTheStatusLine) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  constexpr int kWidth = 640, kHeight = 480;
  // Text pixels (white over the panel's dark) in the bottom rows, within x0..x1.
  auto textIn = [](const Screenshot& shot, int x0, int x1) {
    int lit = 0;
    for (int y = kHeight - 24; y < kHeight; ++y)
      for (int x = x0; x < x1; ++x) {
        const Screenshot::Rgb p = shot.At(x, y);
        lit += p.r > 180 && p.g > 180 && p.b > 180;
      }
    return lit;
  };
  for (size_t length : {1000u, 5000u, 100000u}) {
    FreshUserFolders folders;
    TestFolder work;
    Desktop desktop(kWidth, kHeight);
    ASSERT_TRUE(desktop.Ready());
    const std::string path = "/" + std::string(length - 1, 'x');
    ChildProcess program({LUMISTO_PROGRAM, path}, {{"DISPLAY", desktop.Display().c_str()}});
    ASSERT_FALSE(desktop.FocusWindow("Lumisto", kHangLimitSeconds).empty()) << length << WhatWasSeen(desktop, &program);
    const bool named = Eventually(
        [&] {
          const Screenshot shot = desktop.Capture();
          return shot.width && textIn(shot, 4, 80) > 20 && textIn(shot, kWidth - 80, kWidth - 4) > 20;
        },
        300);
    EXPECT_TRUE(named) << length << WhatWasSeen(desktop, &program);
    desktop.Capture(work.File("status.png"));
    desktop.Xdotool({"key", "Escape"});
    EXPECT_TRUE(EndsWithCodeZero(desktop, program)) << length;
  }
}

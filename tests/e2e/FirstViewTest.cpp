// What the program opens first for a path on its command line, as a user
// starts it: the folder's visit is in the library once it has ended.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "support/Desktop.h"
#include "database/DBInterface.h"
#include "support/ChildProcess.h"
#include "support/PictureFixtures.h"
#include "support/ScopedEnvironment.h"
#include "support/TestFolder.h"
#include "util/Registry.h"
#include "util/TextConversion.h"

namespace {

struct Visits {
  int exitCode = -1;
  std::string boxes;
  std::vector<std::string> folders;  // of the history rows, oldest first
};

// Starts the program on a desktop of its own with these arguments, ends it
// with Escape once its window shows under that caption, and reads the
// folders it visited.
Visits RunOn(const std::vector<std::string>& arguments, const std::string& caption) {
  FreshXdgFolders folders;
  TestFolder work;
  RegWriteDword("Software\\Lumisto\\Lumisto\\Preferences", "WelcomeMessage", 4044, HKEY_CURRENT_USER);
  Desktop desktop(640, 480);
  Visits visits;
  if (!desktop.Ready()) return visits;
  std::vector<std::string> argv = {LUMISTO_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::string log = work.File("boxes.log");
  ChildProcess program(argv, {{"DISPLAY", desktop.Display().c_str()}, {"LUMISTO_MESSAGE_BOX_LOG", log.c_str()}});
  const std::string window = desktop.WaitForWindow(caption, 30);
  if (window.empty()) return visits;
  desktop.Xdotool({"windowfocus", "--sync", window});
  desktop.Xdotool({"key", "Escape"});
  visits.exitCode = program.Wait(30);
  visits.boxes = ReadFileBytes(log);
  DBInterface library;
  library.OpenFile(Utf8ToUtf16(folders.DataHome() + "/Lumisto/lumisto.db"));
  DBTable rows = library.QueryTable("select link from history where type=1 order by id");
  for (int i = 0; i < rows.Rows(); ++i) visits.folders.push_back(Utf16ToUtf8(library.GetPathName(rows.Int(i, 0))));
  return visits;
}

}  // namespace

TEST(FirstViewTest, APathOnTheCommandLineOpensItsFolder) {
  if (access("/usr/bin/xdotool", X_OK) != 0 && access("/usr/local/bin/xdotool", X_OK) != 0)
    GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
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
    EXPECT_EQ(visits.exitCode, 0) << c.argument;
    EXPECT_EQ(visits.boxes, "") << c.argument;
    EXPECT_EQ(visits.folders, c.visited) << c.argument;
  }
}

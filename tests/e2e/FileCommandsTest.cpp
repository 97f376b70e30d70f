// The commands on picture files as a user gives them to the real program:
// Add prefix renames the selected pictures, Ctrl+Delete (the question answered
// Yes by the box script) deletes them, and Edit IPTC data (F9) writes a typed
// headline into the picture, on the canvas and in the viewer.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/IptcFixtures.h"
#include "support/PictureFixtures.h"
#include "support/ScopedEnvironment.h"
#include "support/TestFolder.h"
#include "util/Registry.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kOldTime = 1000000000;

bool Saturated(const Screenshot::Rgb& p) {
  return std::max({p.r, p.g, p.b}) > 180 && std::min({p.r, p.g, p.b}) < 80;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Waits up to ten seconds for the condition.
bool Eventually(const std::function<bool()>& condition) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (condition()) return true;
    usleep(100000);
  }
  return condition();
}

// The real program on a folder of coloured pictures, last written long ago,
// in a desktop of its own, its message boxes answered by a script and logged,
// its window focused once the thumbnails show.
class ProgramOnPictures {
 public:
  ProgramOnPictures(const std::vector<std::string>& names, const std::string& answers)
      : pictures_(root_.File("pictures")) {
    RegWriteDword("Software\\Lumisto\\Lumisto\\Preferences", "WelcomeMessage", 4044, HKEY_CURRENT_USER);
    mkdir(pictures_.c_str(), 0755);
    const unsigned char colours[4][3] = {{230, 20, 20}, {20, 200, 20}, {20, 20, 230}, {230, 200, 20}};
    for (size_t i = 0; i < names.size(); ++i) {
      JpegFixture fixture(160, 120, 3);
      fixture.color = {colours[i % 4][0], colours[i % 4][1], colours[i % 4][2]};
      WriteJpeg(File(names[i]), fixture);
      SetModifiedTime(File(names[i]), kOldTime);
    }
    const std::string script = root_.Write("answers", answers);
    log_ = root_.File("boxes.log");
    desktop_ = std::make_unique<Desktop>(kWidth, kHeight);
    if (!desktop_->Ready()) return;
    program_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{LUMISTO_PROGRAM, pictures_},
        EnvironmentChanges{{"DISPLAY", desktop_->Display().c_str()},
                           {"LUMISTO_MESSAGE_BOX_SCRIPT", script.c_str()},
                           {"LUMISTO_MESSAGE_BOX_LOG", log_.c_str()}});
    const std::string window = desktop_->WaitForWindow("Lumisto", 30);
    if (window.empty()) return;
    desktop_->Xdotool({"windowfocus", "--sync", window});
    shown_ = Eventually([&] { return SaturatedPixels() >= 200 * static_cast<int>(names.size()); });
  }

  // False (with what the program said) when the thumbnails never showed.
  bool Shown() const { return shown_; }
  std::string Errors() const { return program_ ? program_->Errors() : "no desktop"; }
  std::string File(const std::string& name) const { return pictures_ + "/" + name; }
  std::string Boxes() const { return ReadFileBytes(log_); }
  const TestFolder& Root() const { return root_; }

  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      desktop_->Xdotool({"key", key});
      usleep(300000);
    }
  }
  void Type(const std::string& text) {
    desktop_->Xdotool({"type", "--delay", "50", text});
    usleep(300000);
  }
  Screenshot Capture(const std::string& name) { return desktop_->Capture(root_.File(name)); }
  std::string FocusedWindowName() const {
    std::string name = desktop_->Xdotool({"getwindowfocus", "getwindowname"});
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
  }
  // Escape closes one thing a press, and ends the program once nothing is open.
  int Quit() {
    for (int press = 0; press < 3 && program_->Running(); ++press) Keys({"Escape"});
    return program_->Wait(30);
  }

 private:
  int SaturatedPixels() const {
    const Screenshot shot = desktop_->Capture();
    int count = 0;
    for (int y = 0; y < shot.height; y += 2)
      for (int x = 0; x < shot.width; x += 2) count += Saturated(shot.At(x, y));
    return count;
  }

  FreshXdgFolders folders_;
  TestFolder root_;
  std::string pictures_, log_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<ChildProcess> program_;
  bool shown_ = false;
};

bool ToolsMissing() {
  return access("/usr/bin/xdotool", X_OK) != 0 && access("/usr/local/bin/xdotool", X_OK) != 0;
}

int ModifiedTime(const std::string& path) {
  FileStatus status;
  return StatPath(path, &status) ? static_cast<int>(status.modified) : -1;
}

// The keys after a typed headline: Tab to Caption, Copyright, the check box
// (left unchecked) and Save, then Enter.
const std::vector<std::string> kSaveKeys = {"Tab", "Tab", "Tab", "Tab", "Return"};

}  // namespace

TEST(FileCommandsTest, AddPrefixRenamesAndCtrlDeleteDeletesTheSelectedPictures) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  const std::vector<std::string> names = {"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
  ProgramOnPictures program(names, "Yes\n");
  ASSERT_TRUE(program.Shown()) << program.Errors();

  program.Keys({"ctrl+a", "ctrl+p"});
  program.Type("s_");
  program.Keys({"Return"});
  EXPECT_TRUE(Eventually([&] {
    for (const std::string& name : names)
      if (!Exists(program.File("s_" + name)) || Exists(program.File(name))) return false;
    return true;
  })) << "the pictures were not renamed";
  program.Capture("renamed.png");

  program.Keys({"ctrl+Delete"});
  EXPECT_TRUE(Eventually([&] {
    for (const std::string& name : names)
      if (Exists(program.File("s_" + name))) return false;
    return true;
  })) << "the pictures were not deleted";
  EXPECT_EQ(program.Boxes(), "Delete files\tDelete selected files?\tYesNo\tYes\n");
  program.Capture("deleted.png");
  EXPECT_EQ(program.Quit(), 0) << program.Errors();
}

TEST(FileCommandsTest, F9PutsATypedHeadlineIntoThePictureAndKeepsItsTime) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  ProgramOnPictures program({"harbour.jpg"}, "");
  ASSERT_TRUE(program.Shown()) << program.Errors();

  program.Keys({"ctrl+a", "F9"});
  program.Type("Harbour at dawn");
  program.Capture("dialog.png");
  program.Keys(kSaveKeys);
  const std::string picture = program.File("harbour.jpg");
  EXPECT_TRUE(Eventually([&] { return ExifToolValue(picture, "Headline") == "Harbour at dawn"; }));
  EXPECT_EQ(ModifiedTime(picture), kOldTime);
  EXPECT_EQ(program.Boxes(), "");
  EXPECT_EQ(program.Quit(), 0) << program.Errors();
}

// All three selected, Enter shows the first and Space the next selected one:
// F9 there edits that picture alone, the one the window's caption names.
TEST(FileCommandsTest, F9InTheViewerEditsOnlyTheShownPicture) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  const std::vector<std::string> names = {"a.jpg", "b.jpg", "c.jpg"};
  ProgramOnPictures program(names, "");
  ASSERT_TRUE(program.Shown()) << program.Errors();

  program.Keys({"ctrl+a", "Return"});
  usleep(700000);
  program.Keys({"space"});
  usleep(700000);
  const std::string caption = program.FocusedWindowName();
  const std::string suffix = " - Lumisto";
  ASSERT_GT(caption.size(), suffix.size()) << caption;
  const std::string shown = caption.substr(0, caption.size() - suffix.size());
  program.Keys({"F9"});
  program.Type("Only this one");
  program.Capture("viewer-dialog.png");
  program.Keys(kSaveKeys);
  EXPECT_TRUE(Eventually([&] { return ExifToolValue(program.File(shown), "Headline") == "Only this one"; }))
      << shown;
  for (const std::string& name : names)
    if (name != shown) {
      EXPECT_EQ(ExifToolValue(program.File(name), "Headline"), "") << name;
    }
  EXPECT_EQ(program.Quit(), 0) << program.Errors();
}

// The commands on picture files as a user gives them to the real program:
// Add prefix renames the selected pictures, Ctrl+Delete (the question answered
// Yes by the box script) deletes them, and Edit IPTC data (F9) writes a typed
// headline into the picture, on the canvas and in the viewer.

#include <string>
#include <vector>

#include "ProgramOnPictures.h"
#include "support/IptcFixtures.h"

namespace {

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
  ASSERT_TRUE(program.Shown()) << program.Seen();

  program.Keys({"ctrl+a", "ctrl+p"});
  program.Type("s_");
  program.Keys({"Return"});
  EXPECT_TRUE(Eventually([&] {
    for (const std::string& name : names)
      if (!Exists(program.File("s_" + name)) || Exists(program.File(name))) return false;
    return true;
  })) << "the pictures were not renamed" << program.Seen();
  program.Capture("renamed.png");

  program.Keys({"ctrl+Delete"});
  EXPECT_TRUE(Eventually([&] {
    for (const std::string& name : names)
      if (Exists(program.File("s_" + name))) return false;
    return true;
  })) << "the pictures were not deleted" << program.Seen();
  EXPECT_EQ(program.Boxes(), "Delete files\tDelete selected files?\tYesNo\tYes\n");
  program.Capture("deleted.png");
  EXPECT_TRUE(program.Quit());
}

TEST(FileCommandsTest, F9PutsATypedHeadlineIntoThePictureAndKeepsItsTime) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  ProgramOnPictures program({"harbour.jpg"}, "");
  ASSERT_TRUE(program.Shown()) << program.Seen();

  program.Keys({"ctrl+a", "F9"});
  program.Type("Harbour at dawn");
  program.Capture("dialog.png");
  program.Keys(kSaveKeys);
  const std::string picture = program.File("harbour.jpg");
  EXPECT_TRUE(Eventually([&] { return ExifToolValue(picture, "Headline") == "Harbour at dawn"; })) << program.Seen();
  EXPECT_EQ(ModifiedTime(picture), kOldTime);
  EXPECT_EQ(program.Boxes(), "");
  EXPECT_TRUE(program.Quit());
}

// All three selected, Enter shows the first and Space the next selected one:
// F9 there edits that picture alone, the one the window's caption names.
TEST(FileCommandsTest, F9InTheViewerEditsOnlyTheShownPicture) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  const std::vector<std::string> names = {"a.jpg", "b.jpg", "c.jpg"};
  ProgramOnPictures program(names, "");
  ASSERT_TRUE(program.Shown()) << program.Seen();

  // The caption names the picture the viewer shows.
  const std::string suffix = " - Lumisto";
  auto namesAPicture = [&](const std::string& caption) {
    return caption.size() > suffix.size() && caption.compare(caption.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  std::string caption;
  program.Keys({"ctrl+a", "Return"});
  ASSERT_TRUE(Eventually([&] { return namesAPicture(caption = program.FocusedWindowName()); }))
      << caption << program.Seen();
  const std::string first = caption;
  program.Keys({"space"});
  ASSERT_TRUE(Eventually([&] { return namesAPicture(caption = program.FocusedWindowName()) && caption != first; }))
      << caption << program.Seen();
  const std::string shown = caption.substr(0, caption.size() - suffix.size());
  program.Keys({"F9"});
  program.Type("Only this one");
  program.Capture("viewer-dialog.png");
  program.Keys(kSaveKeys);
  EXPECT_TRUE(Eventually([&] { return ExifToolValue(program.File(shown), "Headline") == "Only this one"; }))
      << shown << program.Seen();
  for (const std::string& name : names)
    if (name != shown) {
      EXPECT_EQ(ExifToolValue(program.File(name), "Headline"), "") << name;
    }
  EXPECT_TRUE(program.Quit());
}

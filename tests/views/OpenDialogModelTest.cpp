// Walking the tree in the open dialog and choosing a picture (no window).

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestFolder.h"
#include "util/TextConversion.h"
#include "views/OpenDialogModel.h"

namespace {

// Each row's name, with a slash added to folder rows, so one expected list checks both the order
// and which rows are folders.
std::vector<std::string> Names(const OpenDialogModel& model) {
  std::vector<std::string> names;
  for (const OpenDialogRow& row : model.Rows()) names.push_back(Utf16ToUtf8(row.name) + (row.isFolder ? "/" : ""));
  return names;
}

class OpenDialogModelTest : public ::testing::Test {
 protected:
  // Every file holds the same byte, so only names and extensions decide what is listed; notes.txt
  // is absent from the expected rows.
  void SetUp() override {
    for (const char* sub : {"beach", "alps", "alps/peaks"}) std::filesystem::create_directory(folder_.File(sub));
    for (const char* file : {"b.jpg", "A.PNG", "notes.txt", "c.jpeg", "alps/top.jpg", "alps/peaks/k2.png"})
      folder_.Write(file, "x");
  }
  TestFolder folder_;
};

}  // namespace

TEST_F(OpenDialogModelTest, ListsParentFoldersThenPictures) {
  OpenDialogModel model(Utf8ToUtf16(folder_.Path()));
  EXPECT_EQ(model.Folder(), Utf8ToUtf16(folder_.Path()));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"../", "alps/", "beach/", "A.PNG", "b.jpg", "c.jpeg"}));
  EXPECT_EQ(model.Focus(), 0);
}

TEST_F(OpenDialogModelTest, WalksDownAndChoosesWithKeys) {
  OpenDialogModel model(Utf8ToUtf16(folder_.Path()));
  // Focus starts on "../" at row 0, so one Down reaches "alps" and Return enters it; the next Down
  // likewise lands on "peaks".
  model.Key(SDLK_DOWN);  // alps
  model.Key(SDLK_RETURN);
  EXPECT_EQ(model.Folder(), folder_.WideFile("alps"));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"../", "peaks/", "top.jpg"}));
  model.Key(SDLK_DOWN);
  model.Key(SDLK_RETURN);
  EXPECT_EQ(Names(model), (std::vector<std::string>{"../", "k2.png"}));
  model.Key(SDLK_BACKSPACE);  // back up, the folder left focused
  EXPECT_EQ(model.Folder(), folder_.WideFile("alps"));
  EXPECT_EQ(model.Rows()[model.Focus()].name, u"peaks");
  // End moves focus to the last row, "top.jpg", and keypad Enter chooses it.
  model.Key(SDLK_END);
  EXPECT_FALSE(model.Done());
  model.Key(SDLK_KP_ENTER);
  EXPECT_TRUE(model.Done());
  EXPECT_EQ(model.Chosen(), folder_.WideFile("alps/top.jpg"));
}

TEST_F(OpenDialogModelTest, ParentRowAndEscape) {
  OpenDialogModel model(folder_.WideFile("alps/peaks"));
  model.SetFocus(0);
  model.Activate();
  EXPECT_EQ(model.Folder(), folder_.WideFile("alps"));
  // Focus is clamped to the rows: in alps they are "../", "peaks/" and "top.jpg", so -5 gives 0
  // and 50 gives the last index, 2.
  model.MoveFocus(-5);
  EXPECT_EQ(model.Focus(), 0);
  model.MoveFocus(50);
  EXPECT_EQ(model.Focus(), 2);
  // Escape ends the dialog with an empty choice.
  model.Key(SDLK_ESCAPE);
  EXPECT_TRUE(model.Done());
  EXPECT_EQ(model.Chosen(), u"");
}

TEST_F(OpenDialogModelTest, MissingStartFolderOpensTheNearestAbove) {
  // Neither "gone" nor "deeper" exists, so the model opens the nearest existing folder above them.
  OpenDialogModel model(folder_.WideFile("alps/gone/deeper"));
  EXPECT_EQ(model.Folder(), folder_.WideFile("alps"));
  OpenDialogModel root(u"/");
  EXPECT_EQ(root.Folder(), u"/");
  // The root may show no ".." row, and Backspace there leaves the folder unchanged.
  EXPECT_TRUE(root.Rows().empty() || root.Rows()[0].name != u"..");
  root.Key(SDLK_BACKSPACE);
  EXPECT_EQ(root.Folder(), u"/");
}

// The open file list keeps in step with the view: whatever takes pictures
// out of the view or replaces its list of pictures leaves a list whose every
// row names, by its id, the picture it shows. What replaces the view the way
// a typed location, Back, a sort or a search does replaces a History list
// too; the other changes leave it as it is.

#include "FileListFixture.h"

#include <functional>
#include <memory>

#include "canvas/SortKeys.h"
#include "database/DBInterface.h"

namespace {

class FileListInStepTest : public FileListFixture {
 protected:
  // Two sub-folders of pictures; "one" opened first, then "two".
  void TwoFolders() {
    SubFolders({"one", "two"});
    Pictures({"one/a.jpg", "one/b.jpg", "one/c.jpg", "two/d.jpg", "two/e.jpg"});
    OpenFolder("one");
    OpenFolder("two");
  }
  // A stand-in for the History list (its rows are not pictures).
  const ListView* OpenHistory() {
    browser_->leftList = std::make_unique<ListView>(u"History", W, H, ListLeft);
    browser_->leftList->AddHistoryRow(1, u"/somewhere");
    browser_->leftListKind = LeftListHistory;
    return browser_->leftList.get();
  }

  struct Change {
    const char* name;
    std::function<void(Browser&)> run;
    bool replacesHistory;
  };
  // Each change in turn, from the second folder's view.
  std::vector<Change> Changes() const {
    const std::u16string one = Utf8ToUtf16(folder_.File("one")), two = Utf8ToUtf16(folder_.File("two"));
    return {
        {"Back", [](Browser& b) { b.GoBack(); }, true},
        {"Forward", [](Browser& b) { b.GoForward(); }, false},
        {"New view", [](Browser& b) { b.NewView(); }, false},
        {"Back to a view", [](Browser& b) { b.GoBack(); }, true},
        {"sort", [](Browser& b) { b.SortImages(SortByName); }, true},
        {"folder load", [one](Browser& b) { b.LoadDirectory(one + u"/a.jpg", false); }, false},
        {"removal", [](Browser& b) { b.RemoveImage(0); }, false},
        {"typed location", [two](Browser& b) { b.OpenLocation(two); }, true},
        {"typed file", [two](Browser& b) { b.OpenLocation(two + u"/d.jpg"); }, true},
        {"search", [](Browser& b) { b.Search({u"jpg"}, false, true); }, true},
        {"stored search", [](Browser& b) { b.OpenView(TheDB.GetPathId(u"deep: jpg", true, false), false); }, true},
    };
  }
};

}  // namespace

TEST_F(FileListInStepTest, EveryChangeOfTheViewLeavesTheListInStep) {
  TwoFolders();
  browser_->BuildFileList(0, false);
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.name);
    change.run(*browser_);
    ASSERT_TRUE(browser_->leftList);
    EXPECT_EQ(browser_->leftListKind, LeftListFiles);
    ExpectRowsInStep();
  }
}

TEST_F(FileListInStepTest, AHistoryListGivesWayOnlyToWhatReplacesItByItsPart) {
  TwoFolders();
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.name);
    const ListView* history = OpenHistory();
    change.run(*browser_);
    ASSERT_TRUE(browser_->leftList);
    if (change.replacesHistory) {
      EXPECT_EQ(browser_->leftListKind, LeftListFiles);
      ExpectRowsInStep();
    } else {
      EXPECT_EQ(browser_->leftList.get(), history);
      EXPECT_EQ(browser_->leftListKind, LeftListHistory);
    }
  }
}

// Delete in a search view takes the selected pictures out at once; the list,
// which has no "Directories" there, follows.
TEST_F(FileListInStepTest, RemovingASearchViewsSelection) {
  Pictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
    browser_->AddResultImage(Wide(name), u"fast: sea")->selected = name[0] == 'a' || name[0] == 'c';
  browser_->titleText.SetText(u"fast: sea", false);
  browser_->BuildFileList(0, false);
  EXPECT_EQ(RowOf("<.>"), -1);
  ExpectRowsInStep();
  EXPECT_EQ(browser_->RemoveSelectedImages(), 2);
  EXPECT_EQ(ShownNames(), (Dump{"b.jpg", "d.jpg"}));
  ExpectRowsInStep();
}

// A picture that fails while it is drawn leaves the view and the list is
// built again in the same frame; in a frame drawn while a long operation
// runs, the list is only closed, and the next frame of the loop builds it.
TEST_F(FileListInStepTest, APictureThatFailsWhileDrawn) {
  AddPicture("a.jpg", 60, 40, {200, 0, 0}, -100, 0);
  AddBrokenPicture("broken.jpg", 0, 0);
  AddPicture("c.jpg", 60, 40, {0, 0, 200}, 100, 0);
  AddBrokenPicture("far.jpg", 5000, 0);
  browser_->BuildFileList(0, false);
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_EQ(ShownNames(), (Dump{"a.jpg", "c.jpg", "far.jpg"}));
  ExpectRowsInStep();

  // Only the viewer draws the one far away (opening it would probe it and
  // find it broken at once).
  browser_->viewMode = ViewViewer;
  browser_->currentImage = 2;
  browser_->Render(true, false, false);
  EXPECT_EQ(ShownNames(), (Dump{"a.jpg", "c.jpg"}));
  EXPECT_FALSE(browser_->leftList) << "built in a frame that may not query";
  browser_->Render(true, true, false);
  ExpectRowsInStep();
}

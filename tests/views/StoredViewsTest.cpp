// Stored paths opened again: a folder is loaded, a stored search runs again
// by its label's prefix, a user view gets its pictures back where they were;
// a user view by its name; and the History list of the places visited last.

#include "SearchViewFixture.h"

#include <filesystem>

#include "database/DBClock.h"
#include "support/QueuedEvents.h"

namespace {

class StoredViewsTest : public SearchViewFixture {
 protected:
  static int FolderPath(const std::u16string& folder) { return TheDB.GetPathId(folder, false, false); }
  static int Visits(int path, int type) {
    return TheDB.QueryInt("select count(*) from history where link=%d and type=%d", path, type);
  }
  // The texts of the open left-hand list's rows.
  Dump LeftRows() const {
    Dump rows;
    for (int i = 0; browser_->leftList && i < browser_->leftList->RowCount(); ++i)
      rows.push_back(Utf16ToUtf8(browser_->leftList->Row(i).GetText()));
    return rows;
  }
  // The search's pictures renamed into the user view "Dogs", laid out and
  // saved as the view is left; its path id.
  int DogsView() {
    EXPECT_TRUE(browser_->Search({u"dog"}, false, false));
    browser_->RenameView(u"Dogs", true);
    browser_->namedView = true;
    Shown("dog.jpg")->position = {0, 0};
    Shown("hound.jpg")->position = {300, 0};
    Shown("puppy.jpg")->position = {0, 200};
    browser_->GoBack();
    return StoredPath("Dogs");
  }
  void ExpectDogsView() {
    EXPECT_EQ(Title(), "Dogs");
    EXPECT_TRUE(browser_->namedView);
    EXPECT_FALSE(browser_->canvas.layoutChanged);
    ASSERT_EQ(SortedNames(), (Dump{"dog.jpg", "hound.jpg", "puppy.jpg"}));
    const CanvasPoint dog = Shown("dog.jpg")->position;
    EXPECT_FLOAT_EQ(Shown("hound.jpg")->position.x - dog.x, 300);
    EXPECT_FLOAT_EQ(Shown("puppy.jpg")->position.y - dog.y, 200);
    for (const Image* image : browser_->images) EXPECT_TRUE(image->userView);
  }
};

}  // namespace

TEST_F(StoredViewsTest, AFolderIsLoadedAgainAndAVanishedOneStillCountsAsVisited) {
  const std::u16string folder = Folder();
  ASSERT_TRUE(browser_->Search({u"dog"}, false, false));
  const size_t back = browser_->backStack.size();
  browser_->OpenView(FolderPath(folder), false);
  EXPECT_EQ(browser_->titleText.GetText(), folder);
  EXPECT_EQ(SortedNames(), (Dump{"beach.jpg", "cat.jpg", "dog.jpg", "hound.jpg", "puppy.jpg"}));
  EXPECT_EQ(browser_->backStack.size(), back + 1);
  EXPECT_EQ(Visits(FolderPath(folder), HistoryFolder), 2);
  EXPECT_EQ(Visits(FolderPath(folder), HistoryView), 1);

  std::filesystem::create_directory(folder_.File("gone"));
  Jpeg("gone/x.jpg", 60);
  const std::u16string gone = Wide("gone");
  browser_->LoadDirectory(gone + u"/", false);
  std::filesystem::remove_all(folder_.File("gone"));
  browser_->OpenView(FolderPath(gone), false);
  EXPECT_EQ(Status(), "Cannot open " + folder_.File("gone") + ": No such file or directory");
  EXPECT_EQ(Visits(FolderPath(gone), HistoryView), 1);
}

// Each prefix runs its search again, which records its own visit; the
// reopening adds one more.
TEST_F(StoredViewsTest, AStoredSearchRunsAgainAsItsPrefixSays) {
  const struct {
    std::vector<std::u16string> terms;
    bool tagsOnly, deep, index;
    std::string label;
    Dump found;
  } searches[] = {
      {{u"dog"}, false, false, false, "fast: dog", {"dog.jpg", "hound.jpg", "puppy.jpg"}},
      {{u"cat"}, false, true, false, "deep: cat", {"cat.jpg"}},
      {{u"@sunset"}, false, false, true, "tags: \"sunset\"", {"beach.jpg", "hound.jpg"}},
      {{u"tag:cat"}, true, true, false, "tags: tag:cat", {"cat.jpg"}},
  };
  for (const auto& s : searches) {
    SCOPED_TRACE(s.label);
    if (s.index)
      ASSERT_TRUE(browser_->SearchIndex(s.terms, false));
    else
      ASSERT_TRUE(browser_->Search(s.terms, s.tagsOnly, s.deep));
    const int path = StoredPath(s.label);
    ASSERT_NE(path, 0);
    browser_->GoBack();
    const size_t back = browser_->backStack.size();
    browser_->OpenView(path, false);
    EXPECT_EQ(Title(), s.label);
    EXPECT_EQ(SortedNames(), s.found);
    EXPECT_FALSE(browser_->namedView);
    EXPECT_EQ(browser_->backStack.size(), back + 1);
    EXPECT_EQ(Visits(path, HistorySearch), 2);
    EXPECT_EQ(Visits(path, HistoryView), 1);
    EXPECT_EQ(StoredPath(s.label), path) << "the same row is used again";
  }
}

TEST_F(StoredViewsTest, AUserViewComesBackTheSameByIdAndByName) {
  const int dogs = DogsView();
  ASSERT_NE(dogs, 0);
  EXPECT_TRUE(TheDB.IsUserPath(dogs));
  browser_->OpenView(dogs, false);
  ExpectDogsView();
  EXPECT_EQ(Visits(dogs, HistoryView), 1);
  browser_->GoBack();

  const size_t back = browser_->backStack.size();
  browser_->OpenViewByName(u"DOGS");
  ExpectDogsView();
  EXPECT_EQ(browser_->backStack.size(), back + 1);
  EXPECT_TRUE(browser_->forwardStack.empty());
  EXPECT_EQ(Visits(dogs, HistoryView), 2);
}

TEST_F(StoredViewsTest, AViewNameMatchesAsLikeDoesAndAnUnknownOneDoesNothing) {
  const int dogs = DogsView();
  TheDB.Exec("update path set name='Holiday 2010' where id=%d", dogs);
  browser_->SetStatus(u"Hello", true);
  const std::vector<Image*> before = browser_->images;
  for (const char16_t* name : {u"nothing", u"holiday", u"2010%"}) {
    browser_->OpenViewByName(name);
    EXPECT_EQ(browser_->images, before);
    EXPECT_EQ(Status(), "Hello");
  }
  browser_->OpenViewByName(u"holiday%");
  EXPECT_EQ(Title(), "Holiday 2010");
  browser_->GoBack();
  browser_->OpenViewByName(u"HOLIDAY_2010");
  EXPECT_EQ(Title(), "Holiday 2010");
  EXPECT_EQ(Visits(dogs, HistoryView), 2);
}

// A stored path without files, and a search run again that finds nothing,
// leave the view as it was: here a user view whose layout was changed.
TEST_F(StoredViewsTest, AStoredPathThatShowsNothingChangesNothing) {
  ASSERT_TRUE(browser_->Search({u"tag:dog"}, false, false));
  const int search = StoredPath("fast: tag:dog");
  const int empty = TheDB.GetPathId(u"fast: sunset", true, false);
  const int dogs = DogsView();
  browser_->OpenView(dogs, false);
  browser_->canvas.layoutChanged = true;
  for (Image* image : browser_->images) TheDB.RemoveTags(image->GetId(), {u"dog"});
  const std::vector<Image*> before = browser_->images;
  const size_t back = browser_->backStack.size();
  const int visits = TheDB.QueryInt("select count(*) from history");

  for (int path : {empty, search}) {
    browser_->SetStatus(u"", true);
    browser_->OpenView(path, false);
    EXPECT_EQ(Status(), "No files found.");
    EXPECT_EQ(Title(), "Dogs");
    EXPECT_TRUE(browser_->namedView);
    EXPECT_TRUE(browser_->canvas.layoutChanged);
    EXPECT_EQ(browser_->images, before);
    EXPECT_EQ(browser_->backStack.size(), back);
    EXPECT_EQ(TheDB.QueryInt("select count(*) from history"), visits);
  }
}

// Visits ordered by their latest time, each place once.
TEST_F(StoredViewsTest, TheHistoryListNamesThePlacesVisitedLastFirst) {
  // Later than the folder's first visit, made as the test began.
  int now = 2000000000;
  TheDB.SetClock(DBClock{[&now] { return now; }, [] { return 0u; }});
  const std::u16string folder = Folder();
  browser_->LoadDirectory(folder + u"/", false);
  now += 10;
  ASSERT_TRUE(browser_->Search({u"dog"}, false, false));
  now += 10;
  browser_->LoadDirectory(folder + u"/", false);
  TheDB.SetClock(DBClock::System());

  browser_->listFocus = 0;
  browser_->OpenHistoryList();
  ASSERT_TRUE(browser_->leftList);
  EXPECT_EQ(browser_->leftListKind, LeftListHistory);
  EXPECT_EQ(browser_->listFocus, 1);
  const Dump rows = LeftRows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], Utf16ToUtf8(folder));
  EXPECT_EQ(rows[1], "fast: dog");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), Utf16ToUtf8(folder)), 1);
  EXPECT_EQ(browser_->leftList->Row(1).id, StoredPath("fast: dog"));
}

// The History list replaces the file list; a search, a user view and a
// folder opened from it replace it with the file list of the new view, which
// offers sub-folders only for a folder.
TEST_F(StoredViewsTest, TheHistoryListAndTheFileListReplaceEachOther) {
  const int dogs = DogsView();
  std::filesystem::create_directory(folder_.File("sub"));
  const struct {
    std::function<void(Browser&)> open;
    bool folder;
  } opens[] = {
      {[](Browser& b) { b.Search({u"cat"}, false, false); }, false},
      {[dogs](Browser& b) { b.OpenView(dogs, false); }, false},
      {[this](Browser& b) { b.OpenView(FolderPath(Folder()), false); }, true},
  };
  for (const auto& [open, folder] : opens) {
    browser_->LoadDirectory(Folder() + u"/", false);
    browser_->BuildFileList(0, true);
    browser_->OpenHistoryList();
    ASSERT_TRUE(browser_->leftList);
    EXPECT_EQ(browser_->leftListKind, LeftListHistory);
    open(*browser_);
    ASSERT_TRUE(browser_->leftList);
    EXPECT_EQ(browser_->leftListKind, LeftListFiles);
    Dump expected = SortedNames();
    Dump rows = LeftRows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "sub"), folder ? 1 : 0) << Title();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const std::string& row) { return row.find(".jpg") == std::string::npos; }),
               rows.end());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, expected);
  }
}

// A left press on a row of the History list opens its place, on the canvas.
TEST_F(StoredViewsTest, APressOnAHistoryRowOpensItsPlace) {
  g_settings.SetInt(HotSpotSize, 8);
  ASSERT_TRUE(browser_->Search({u"cat"}, false, false));
  browser_->GoBack();
  browser_->OpenImage(0);
  ASSERT_EQ(browser_->viewMode, ViewViewer);
  browser_->OpenHistoryList();
  const Dump rows = LeftRows();
  const auto row = std::find(rows.begin(), rows.end(), "fast: cat");
  ASSERT_NE(row, rows.end());
  const ListView& list = *browser_->leftList;
  int y = list.TitleHeight();
  for (int i = 0; i < row - rows.begin(); ++i) y += list.Row(i).GetHeight();
  browser_->LeftButtonDown(8 + 8 + 20, static_cast<float>(y + list.Row(0).GetHeight() / 2), false, false);
  EXPECT_EQ(Title(), "fast: cat");
  EXPECT_EQ(SortedNames(), (Dump{"cat.jpg"}));
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
  EXPECT_EQ(Visits(StoredPath("fast: cat"), HistoryView), 1);
}

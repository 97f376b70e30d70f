// A search on the main screen: what it finds becomes a view stored under its
// label with a history row; what finds nothing, is stopped or fails changes
// nothing but the status line; the results load in one transaction that a
// stop cuts short and a failure rolls back.

#include "SearchViewFixture.h"

#include <SDL.h>

#include <cstdio>

#include "support/QueuedEvents.h"
#include "util/Exceptions.h"
#include "views/ViewProgress.h"

namespace {

class SearchTest : public SearchViewFixture {};

// Records what the "Loading results" display is shown and asks to stop at
// its report numbered stopAt; the other displays only count.
struct Report {
  std::u16string message;
  float fraction;
};

class StoppingDisplay : public ViewProgressDisplay {
 public:
  StoppingDisplay(std::vector<Report>* log, bool loading, int stopAt)
      : log_(log), loading_(loading), stopAt_(stopAt) {}
  bool Update(const std::u16string& message, float fraction) override {
    if (!loading_) return false;
    log_->push_back({message, fraction});
    return static_cast<int>(log_->size()) == stopAt_;
  }

 private:
  std::vector<Report>* log_;
  bool loading_;
  int stopAt_;
};

class StopLoadingAt {
 public:
  StopLoadingAt(std::vector<Report>* log, int stopAt) {
    AttachViewProgress([log, stopAt](const std::u16string& title, const std::u16string&, int) {
      return std::make_unique<StoppingDisplay>(log, title == u"Loading results", stopAt);
    });
  }
  ~StopLoadingAt() { AttachViewProgress(nullptr); }
};

// As if the last frame was drawn long ago: the next progress update repaints.
void MakeRepaintDue(Browser& browser) { browser.lastFrameTime = SDL_GetTicks() - 1000; }

}  // namespace

TEST_F(SearchTest, WhatASearchFindsBecomesAViewStoredUnderItsLabel) {
  const std::vector<Image*> folderView = browser_->images;
  const size_t back = browser_->backStack.size();
  EXPECT_TRUE(browser_->Search({u" dog "}, false, false));
  EXPECT_EQ(Title(), "fast: dog");
  EXPECT_EQ(SortedNames(), (Dump{"dog.jpg", "hound.jpg", "puppy.jpg"}));
  EXPECT_EQ(Status(), "Found 3 files.");
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
  ASSERT_EQ(browser_->backStack.size(), back + 1);
  EXPECT_EQ(browser_->backStack.back().images, folderView);
  EXPECT_FALSE(browser_->namedView);
  for (const Image* image : browser_->images) {
    EXPECT_TRUE(image->inView);
    EXPECT_EQ(image->viewName, u"fast: dog");
  }

  const int label = StoredPath("fast: dog");
  ASSERT_NE(label, 0);
  EXPECT_FALSE(TheDB.IsUserPath(label));
  EXPECT_EQ(Links(label), 3);
  EXPECT_EQ(HistoryRows(HistorySearch), 1);
  EXPECT_EQ(TheDB.QueryInt("select link from history where type=%d", HistorySearch), label);

  // The layout is kept for the label: the same search finds it again.
  Shown("dog.jpg")->position = {0, 0};
  Shown("hound.jpg")->position = {500, 300};
  Shown("puppy.jpg")->position = {-200, 100};
  browser_->GoBack();
  EXPECT_TRUE(browser_->Search({u"dog"}, false, false));
  const CanvasPoint dog = Shown("dog.jpg")->position, hound = Shown("hound.jpg")->position;
  EXPECT_FLOAT_EQ(hound.x - dog.x, 500);
  EXPECT_FLOAT_EQ(hound.y - dog.y, 300);
  EXPECT_EQ(StoredPath("fast: dog"), label);
  EXPECT_EQ(HistoryRows(HistorySearch), 2);
  EXPECT_TRUE(browser_->forwardStack.empty());

  // The label says how the search ran.
  EXPECT_TRUE(browser_->Search({u"cat"}, false, true));
  EXPECT_EQ(Title(), "deep: cat");
  EXPECT_TRUE(browser_->Search({u"tag:sunset"}, true, false));
  EXPECT_EQ(Title(), "tags: tag:sunset");
  EXPECT_EQ(SortedNames(), (Dump{"beach.jpg", "hound.jpg"}));
  EXPECT_FALSE(TransactionOpen());
}

// Nothing found, or a query that failed: only the status line changes.
TEST_F(SearchTest, ASearchThatFindsNothingChangesOnlyTheStatusLine) {
  ASSERT_TRUE(browser_->Search({u"dog"}, false, false));
  browser_->GoBack();
  browser_->SetStatus(u"Hello", true);
  const size_t back = browser_->backStack.size();
  const std::vector<Image*> folderView = browser_->images;
  const std::string folderTitle = Title();

  EXPECT_FALSE(browser_->Search({}, false, false));
  EXPECT_EQ(Status(), "Hello");
  for (bool deep : {false, true}) {
    EXPECT_FALSE(browser_->Search({u"zzz"}, false, deep));
    EXPECT_EQ(Status(), "No files found.");
    EXPECT_EQ(Title(), folderTitle);
    EXPECT_EQ(browser_->images, folderView);
    EXPECT_EQ(browser_->backStack.size(), back);
    EXPECT_EQ(browser_->forwardStack.size(), 1u);
  }
  EXPECT_EQ(TheDB.QueryInt("select count(*) from path where name like '%%zzz%%'"), 0);

  // A query that fails shows its box and finds nothing.
  sqlite3_set_authorizer(
      TheDB.Connection(),
      [](void*, int action, const char* table, const char*, const char*, const char*) {
        return action == SQLITE_READ && table && std::string(table) == "link_file_path" ? SQLITE_DENY : SQLITE_OK;
      },
      nullptr);
  EXPECT_FALSE(browser_->Search({u"dog"}, false, true));
  sqlite3_set_authorizer(TheDB.Connection(), nullptr, nullptr);
  EXPECT_NE(Boxes().find("is prohibited"), std::string::npos);
  EXPECT_EQ(Status(), "No files found.");
  EXPECT_EQ(browser_->images, folderView);
  EXPECT_EQ(browser_->backStack.size(), back);
  EXPECT_EQ(StoredPath("deep: dog"), 0);
  EXPECT_FALSE(TransactionOpen());
  EXPECT_EQ(Caption(), "Lumisto");
  EXPECT_EQ(HistoryRows(HistorySearch), 1);
}

// Escape reaches the progress display while the statement runs: it is
// interrupted and the search finds nothing. Other keys wait their turn.
TEST_F(SearchTest, EscapeDuringTheQueryStopsItAndTheNextSearchWorks) {
  // Links of files that are nowhere, enough that the statement calls the
  // progress handler many times.
  TheDB.Exec(
      "with recursive n(i) as (select 1 union all select i+1 from n where i<50000) "
      "insert into link_file_path (name,file,path) select 'x'||i||'.jpg',1000000+i,%d from n",
      TheDB.GetPathId(Folder(), false, false));
  const std::string folderTitle = Title();
  const size_t back = browser_->backStack.size();
  Key(SDLK_a, u'a');
  Key(SDLK_ESCAPE);
  MakeRepaintDue(*browser_);
  EXPECT_FALSE(browser_->Search({u"dog"}, false, true));
  EXPECT_EQ(Status(), "No files found.");
  EXPECT_EQ(Title(), folderTitle);
  EXPECT_EQ(browser_->backStack.size(), back);
  EXPECT_EQ(StoredPath("deep: dog"), 0);
  EXPECT_EQ(HistoryRows(HistorySearch), 0);
  EXPECT_FALSE(TransactionOpen());
  EXPECT_EQ(Caption(), "Lumisto");
  SDL_Event event;
  ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_EVENTMASK(SDL_KEYDOWN)), 1);
  EXPECT_EQ(event.key.keysym.sym, SDLK_a);

  EXPECT_TRUE(browser_->Search({u"dog"}, false, true));
  EXPECT_EQ(SortedNames(), (Dump{"dog.jpg", "hound.jpg", "puppy.jpg"}));
}

// A stop while the results load keeps what loaded and still counts every
// file found. The full search's bar stands at the share loaded before each
// picture, the index search's after it.
TEST_F(SearchTest, AStopWhileTheResultsLoadKeepsWhatLoaded) {
  std::vector<Report> log;
  {
    StopLoadingAt stop(&log, 2);
    EXPECT_TRUE(browser_->Search({u"jpg"}, false, true));
  }
  EXPECT_EQ(browser_->images.size(), 2u);
  EXPECT_EQ(Status(), "Found 5 files.");
  EXPECT_EQ(Title(), "deep: jpg");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_FLOAT_EQ(log[0].fraction, 0);
  EXPECT_FLOAT_EQ(log[1].fraction, 0.2f);
  EXPECT_EQ(log[1].message, browser_->images[1]->sourcePath);
  EXPECT_EQ(Links(StoredPath("deep: jpg")), 2);
  EXPECT_FALSE(TransactionOpen());

  log.clear();
  {
    StopLoadingAt stop(&log, 1);
    EXPECT_TRUE(browser_->SearchIndex({u"dog"}, false));
  }
  EXPECT_EQ(browser_->images.size(), 1u);
  EXPECT_EQ(Status(), "Found 3 files.");
  EXPECT_EQ(Title(), "tags: dog");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_FLOAT_EQ(log[0].fraction, 1.0f / 3);
}

// A statement that fails while the results load: its box is shown, the
// transaction rolls back and the pictures built in it leave the view; the
// progress displays end.
TEST_F(SearchTest, AFailureWhileTheResultsLoadRollsTheLoadBack) {
  // Only the link to the label fails: the layout of the folder is saved.
  TheDB.Exec(
      "create temp trigger refuse before insert on link_file_path when new.name='puppy.jpg' and "
      "new.path=(select id from path where name='fast: dog') begin select raise(abort,'disk full'); end");
  const size_t back = browser_->backStack.size();
  MakeRepaintDue(*browser_);
  EXPECT_THROW(browser_->Search({u"dog"}, false, false), DBExp);
  EXPECT_NE(Boxes().find("disk full"), std::string::npos);
  EXPECT_TRUE(browser_->images.empty());
  EXPECT_FALSE(TransactionOpen());
  EXPECT_EQ(Links(StoredPath("fast: dog")), 0);
  EXPECT_EQ(Caption(), "Lumisto");
  TheDB.Exec("drop trigger refuse");

  // The folder is still on the back stack, and the library takes the next
  // search.
  ASSERT_EQ(browser_->backStack.size(), back + 1);
  EXPECT_TRUE(browser_->Search({u"dog"}, false, false));
  EXPECT_EQ(SortedNames(), (Dump{"dog.jpg", "hound.jpg", "puppy.jpg"}));
  EXPECT_EQ(Links(StoredPath("fast: dog")), 3);
}

// A file whose every location is gone is neither shown nor counted; with
// only such files the index search found nothing.
TEST_F(SearchTest, TheIndexSearchLeavesOutFilesThatAreNowhere) {
  ASSERT_EQ(std::remove(folder_.File("hound.jpg").c_str()), 0);
  const size_t back = browser_->backStack.size();
  EXPECT_TRUE(browser_->SearchIndex({u"@sunset"}, false));
  EXPECT_EQ(SortedNames(), (Dump{"beach.jpg"}));
  EXPECT_EQ(Status(), "Found 1 files.");
  EXPECT_EQ(Title(), "tags: \"sunset\"");

  ASSERT_EQ(std::remove(folder_.File("beach.jpg").c_str()), 0);
  EXPECT_FALSE(browser_->SearchIndex({u"@sunset"}, false));
  EXPECT_EQ(Status(), "No files found.");
  EXPECT_EQ(SortedNames(), (Dump{"beach.jpg"}));
  EXPECT_EQ(browser_->backStack.size(), back + 1);
  EXPECT_EQ(HistoryRows(HistorySearch), 1);
}

// Started in the viewer, the search leaves it before the view is replaced:
// the repaints while the results load draw the canvas, and the picture shown
// has its viewing written at once.
TEST_F(SearchTest, ASearchFromTheViewerEndsOnTheCanvas) {
  // Every picture filed under the label takes longer than a repaint's wait.
  ASSERT_EQ(sqlite3_create_function(
                TheDB.Connection(), "test_pause", 1, SQLITE_UTF8, nullptr,
                [](sqlite3_context* context, int, sqlite3_value** values) {
                  SDL_Delay(static_cast<Uint32>(sqlite3_value_int(values[0])));
                  sqlite3_result_null(context);
                },
                nullptr, nullptr),
            SQLITE_OK);
  TheDB.Exec("create temp trigger slow after insert on link_file_path begin select test_pause(250); end");
  const int cat = Shown("cat.jpg")->GetId();
  browser_->OpenImage(static_cast<int>(std::find(browser_->images.begin(), browser_->images.end(),
                                                 Shown("cat.jpg")) -
                                       browser_->images.begin()));
  ASSERT_EQ(browser_->viewMode, ViewViewer);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from session where file=%d", cat), 0);

  EXPECT_TRUE(browser_->Search({u"dog"}, false, false));
  EXPECT_EQ(TheDB.QueryInt("select count(*) from session where file=%d", cat), 1);
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
  EXPECT_EQ(browser_->currentImage, -1);
  EXPECT_EQ(SortedNames(), (Dump{"dog.jpg", "hound.jpg", "puppy.jpg"}));
  TheDB.Exec("drop trigger slow");
}

// The tag list open at the right edge follows the search: the standard list
// shows the results' tags, a found list stays.
TEST_F(SearchTest, AnOpenTagListFollowsTheSearchUnlessItShowsFoundTags) {
  browser_->BuildTagList(false);
  EXPECT_TRUE(browser_->Search({u"tag:sunset"}, true, true));
  ASSERT_TRUE(browser_->rightList);
  Dump view;
  for (const std::string& row : ListRows())
    if (row.rfind("3000", 0) == 0) view.push_back(row);
  EXPECT_EQ(view, (Dump{"30000 sunset", "30001 dog"}));

  browser_->FindTags({u"cat"});
  const ListView* found = browser_->rightList.get();
  EXPECT_TRUE(browser_->Search({u"dog"}, false, false));
  EXPECT_EQ(browser_->rightList.get(), found);
  EXPECT_EQ(browser_->tagListKind, TagListFound);
}

// A double click on a row of the tag list searches the index for that tag
// alone.
TEST_F(SearchTest, ADoubleClickOnATagRowSearchesForTheTag) {
  browser_->BuildTagList(true);
  int sunset = -1;
  for (int i = 0; i < browser_->rightList->RowCount(); ++i)
    if (browser_->rightList->Row(i).GetText() == u"sunset") sunset = browser_->rightList->Row(i).id;
  ASSERT_NE(sunset, -1);
  const auto point = RowPoint(sunset);
  browser_->DoubleClick(static_cast<float>(point.first), static_cast<float>(point.second));
  EXPECT_EQ(Title(), "tags: \"sunset\"");
  EXPECT_EQ(SortedNames(), (Dump{"beach.jpg", "hound.jpg"}));
  EXPECT_NE(StoredPath("tags: \"sunset\""), 0);
}

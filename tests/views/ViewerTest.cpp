// The single-picture viewer on a main screen in a real window (needs an X
// display): opening and stepping pictures placed in the view by the test,
// their view counts and viewing sessions, the fit and the loading levels,
// the film strip, the names in the status line and rotation.

#include <filesystem>
#include <string>
#include <vector>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "support/BrowserFixture.h"
#include "support/OpenDescriptors.h"
#include "support/ScopedDecodeWorkers.h"
#include "support/SteppingClock.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"
#include "widgets/FilmStrip.h"

namespace {

constexpr int W = 1280, H = 1024;

class ViewerTest : public BrowserFixture {
 protected:
  ViewerTest() : BrowserFixture(W, H, true) {}

  void SetUp() override {
    BrowserFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TheDB.SetClock(DBClock{[this] { return seconds; }, [this] { return ticks; }});
  }
  void TearDown() override {
    BrowserFixture::TearDown();
    TheDB.SetClock(DBClock::System());
  }

  // A view from a pattern: 'p' a picture, 'f' a folder item, 'S' a selected picture.
  void MakeView(const std::string& kinds) {
    for (size_t i = 0; i < kinds.size(); ++i) {
      // Sizes apart, so that the library tells the files apart by content.
      const std::string name = "p" + std::to_string(i) + ".jpg";
      Image* image = kinds[i] == 'f' ? AddFolderItem("f" + std::to_string(i)) : AddPicture(name, 64 + 8 * i);
      image->selected = kinds[i] == 'S';
    }
  }
  int Sessions(const char* column, int file) {
    return TheDB.QueryInt(std::string("select ").append(column).append(" from session where file=%d").c_str(),
                          file);
  }
  int SessionCount(int file) { return TheDB.QueryInt("select count(*) from session where file=%d", file); }

  int seconds = 1000000;
  unsigned ticks = 50000;
};

TEST_F(ViewerTest, SteppingWrapsOverEligiblePicturesAndEndsAfterOneRound) {
  const struct {
    const char* what;
    std::string view;
    int opened;
    int delta;
    std::vector<int> currents;  // after each step
  } cases[] = {
      {"forward wraps", "ppp", 1, +1, {2, 0, 1}},
      {"back from the first shows the last picture", "pppf", 0, -1, {2, 1, 0, 2}},
      {"folder items are skipped", "pfpfp", 0, +1, {2, 4, 0}},
      {"a one-picture view steps to itself", "p", 0, +1, {0, 0}},
      {"two folder items and a picture: the walk ends", "ffp", 2, -1, {2, 2}},
      {"two selected alternate", "pSppSp", 1, +1, {4, 1, 4}},
      {"selected folder items are not shown", "SpSfS", 0, -1, {4, 2, 0}},
  };
  for (const auto& c : cases) {
    for (Image* image : browser_->images) delete image;
    browser_->images.clear();
    browser_->LeaveViewer();
    browser_->currentImage = -1;
    MakeView(c.view);
    browser_->OpenImage(c.opened);
    ASSERT_EQ(browser_->viewMode, ViewViewer) << c.what;
    std::vector<int> seen;
    for (size_t i = 0; i < c.currents.size(); ++i) {
      browser_->StepImage(c.delta);
      seen.push_back(browser_->currentImage);
    }
    EXPECT_EQ(seen, c.currents) << c.what;
    EXPECT_EQ(browser_->viewMode, ViewViewer) << c.what;
  }
}

TEST_F(ViewerTest, NeighboursAreTheStepsAroundTheShownPicture) {
  MakeView("pppp");
  browser_->OpenImage(0);
  EXPECT_EQ(browser_->previousImage, 3);
  EXPECT_EQ(browser_->nextImage, 1);
  browser_->StepImage(-1);
  EXPECT_EQ(browser_->currentImage, 3);
  EXPECT_EQ(browser_->previousImage, 0) << "the picture just left";
  EXPECT_EQ(browser_->nextImage, 2) << "further in the direction of travel";
}

TEST_F(ViewerTest, AnIndexOutsideTheViewOrAFolderItemShowsNothing) {
  MakeView("pf");
  for (int index : {-1, 2, 7, 1}) {
    browser_->OpenImage(index);
    EXPECT_EQ(browser_->viewMode, ViewCanvas) << index;
    EXPECT_EQ(browser_->currentImage, -1) << index;
  }
  browser_->viewMode = ViewViewer;
  browser_->StepImage(+1);
  EXPECT_EQ(browser_->currentImage, -1) << "no shown picture: no step";
}

TEST_F(ViewerTest, EachOpeningCountsAViewAndEachPictureLeftEndsItsSession) {
  // Sizes no other case uses: the library counts for these files alone.
  const int a = AddPicture("a.jpg", 211, 150)->GetId(), b = AddPicture("b.jpg", 213, 150)->GetId();
  browser_->OpenImage(0);
  ticks += 4000;
  seconds += 4;
  browser_->NextImage();
  EXPECT_EQ(SessionCount(a), 1);
  EXPECT_EQ(Sessions("viewtime", a), 4000);
  EXPECT_EQ(Sessions("starttime", a), 1000000);
  EXPECT_EQ(SessionCount(b), 0) << "still being viewed";

  ticks += 2500;
  browser_->LeaveViewer();
  EXPECT_EQ(Sessions("viewtime", b), 2500);
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
  EXPECT_EQ(browser_->currentImage, 1) << "the canvas knows what was shown last";
  EXPECT_TRUE(browser_->images[1]->selected);

  browser_->OpenImage(0);
  ticks += 700;
  browser_.reset();  // quitting in the viewer
  EXPECT_EQ(SessionCount(a), 2);
  EXPECT_EQ(TheDB.QueryInt("select max(viewtime) from session where file=%d and viewtime=700", a), 700);
  EXPECT_EQ(TheDB.QueryInt("select views from file where rowid=%d", a), 2);
  EXPECT_EQ(TheDB.QueryInt("select views from file where rowid=%d", b), 1);
}

// A shown picture that fails while it is drawn leaves the view and the
// viewer; its viewing session ends as it goes, not when the program ends.
TEST_F(ViewerTest, AShownPictureThatFailsEndsItsSessionAsItGoes) {
  const int id = AddPicture("fails.jpg", 223, 150)->GetId();
  browser_->OpenImage(0);
  ASSERT_EQ(browser_->viewMode, ViewViewer);
  ticks += 1500;
  // Replaced by something no decoder reads before the viewer loaded it.
  folder_.Write("fails.jpg", "not a picture any more");
  browser_->Render(true, true, false);
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
  EXPECT_TRUE(browser_->images.empty());
  EXPECT_EQ(SessionCount(id), 1);
  EXPECT_EQ(Sessions("viewtime", id), 1500);

  ticks += 9000;
  browser_.reset();
  EXPECT_EQ(SessionCount(id), 1) << "nothing more at exit";
  EXPECT_EQ(Sessions("viewtime", id), 1500);
}

TEST_F(ViewerTest, TheTimeTheFilmStripWasUpIsNotViewingTime) {
  const int a = AddPicture("strip-a.jpg", 217, 150)->GetId();
  AddPicture("strip-b.jpg", 219, 150);
  browser_->OpenImage(0);
  browser_->BeginDrag(3);
  ASSERT_TRUE(browser_->filmStrip);
  browser_->filmStripOpenTime -= 3000;  // as if it had been up for three seconds
  browser_->EndDrag();
  EXPECT_FALSE(browser_->filmStrip);
  EXPECT_EQ(browser_->currentImage, 0) << "released on the shown picture";
  ticks += 5000;
  browser_->LeaveViewer();
  EXPECT_NEAR(Sessions("viewtime", a), 2000, 100);
}

TEST_F(ViewerTest, TheFitShrinksOrStretchesAsTheSettingsSay) {
  const struct {
    int width, height;
    bool shrink, stretch;
    float zoom;
  } cases[] = {
      {1600, 900, true, false, 1},  {1600, 900, false, true, 0}, {640, 480, false, true, 1},
      {640, 480, true, false, 0},   {1280, 600, true, true, 0},  // as wide as the screen: neither
  };
  int n = 0;
  for (const auto& c : cases) {
    g_settings.SetInt(ShrinkToFit, c.shrink);
    g_settings.SetInt(StretchToFit, c.stretch);
    AddPicture("fit" + std::to_string(n) + ".jpg", c.width, c.height);
    browser_->OpenImage(n++);
    EXPECT_EQ(browser_->canvas.viewerZoom.target, c.zoom) << c.width << "x" << c.height;
    EXPECT_EQ(browser_->images.back()->knownWidth, c.width) << "the size is probed";
    EXPECT_TRUE(browser_->images.back()->tiles.empty()) << "the probe decodes nothing";
  }
}

TEST_F(ViewerTest, APictureNoDecoderOpensLeavesTheViewerAgain) {
  folder_.Write("broken.jpg", "not a picture at all");
  const std::u16string path = folder_.WideFile("broken.jpg");
  browser_->images.push_back(new Image(Image::Detached{}, path, 0, false, false, false, u""));
  browser_->OpenImage(0);
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
}

TEST_F(ViewerTest, ALargePictureShowsItsThumbnailAndRefinesToTheScreensLevel) {
  g_settings.SetInt(PreloadImages, 0);
  Image* large = AddPicture("large.jpg", 4000, 3000);
  for (int frame = 0; frame < 500 && (large->tiles.empty() || large->loading); ++frame)
    browser_->Render(true, true, false);
  const int thumbnailLevel = large->level;
  ASSERT_GT(thumbnailLevel, 2) << "the canvas loads the thumbnail";
  browser_->OpenImage(0);
  EXPECT_EQ(browser_->canvas.viewerZoom.target, 1) << "shrunk into the screen";
  browser_->Render(true, true, false);
  EXPECT_FALSE(large->tiles.empty()) << "the thumbnail shows at once";
  for (int frame = 0; frame < 2000 && (large->level != 2 || large->loading); ++frame)
    browser_->Render(true, true, false);
  EXPECT_EQ(large->level, 2) << "4000 / 2 is the coarsest width that covers 1280";
  EXPECT_FALSE(large->loading);
}

TEST_F(ViewerTest, SteppingKeepsTheNeighboursLoadedAndReducesWhatIsLeftBehind) {
  g_settings.SetInt(PreloadImages, 1);
  // Thumbnails at a quarter, the screen at full size.
  for (int i = 0; i < 5; ++i) AddPicture("n" + std::to_string(i) + ".jpg", 800 + 8 * i, 600);
  // Which pictures are loaded at full size (F) and which as thumbnails (t)
  // once every load has ended: the canvas behind the viewer loads the
  // thumbnails of the others.
  auto settledSizes = [this] {
    // A frame starts at most one load; a load may end within its frame.
    for (int frame = 0, idle = 0; frame < 1000 && idle < 20; ++frame) {
      browser_->Render(true, true, false);
      bool busy = false;
      for (const Image* image : browser_->images) busy |= image->loading;
      idle = busy ? 0 : idle + 1;
    }
    std::string full;
    for (const Image* image : browser_->images) full += image->loadedWidth == image->originalWidth ? 'F' : 't';
    return full;
  };
  browser_->OpenImage(0);
  EXPECT_EQ(settledSizes(), "FFttF") << "the shown picture and both neighbours";
  browser_->NextImage();
  EXPECT_EQ(settledSizes(), "FFFtt") << "the picture left stays as the previous one";
  browser_->OpenImage(3);  // a jump, as from the film strip
  EXPECT_EQ(browser_->previousImage, 2);
  EXPECT_EQ(browser_->nextImage, 4);
  EXPECT_EQ(settledSizes(), "ttFFF");
}

TEST_F(ViewerTest, TheFilmStripHoldsThePicturesOrTheSelectedOnes) {
  const struct {
    std::string view;
    int shown;
    std::vector<int> ids;
  } cases[] = {
      {"pfSpp", 3, {0, 2, 3, 4}},
      {"SfSpS", 2, {0, 2, 4}},
      {"SSfpS", 1, {0, 1, 4}},
  };
  for (const auto& c : cases) {
    for (Image* image : browser_->images) delete image;
    browser_->images.clear();
    MakeView(c.view);
    browser_->currentImage = c.shown;
    browser_->BuildFilmStrip();
    std::vector<int> ids;
    for (const FilmStripItem& item : browser_->filmStrip->items) ids.push_back(item.id);
    EXPECT_EQ(ids, c.ids) << c.view;
    EXPECT_EQ(browser_->filmStrip->items[browser_->filmStrip->selected].id, c.shown) << c.view;
  }
}

TEST_F(ViewerTest, NamesInTheStatusLine) {
  const struct {
    std::u16string path;
    bool inView, isFolder;
    std::u16string text;
  } cases[] = {
      {u"/x/pics/cat.jpg", false, false, u"cat.jpg"},
      {u"/x/pics/cat.jpg", true, false, u"/x/pics/cat.jpg"},
      {u"/x/pics/holiday/first.jpg", false, true, u"<holiday>"},
      {u"/x/pics/empty/", false, true, u"<empty>"},
  };
  for (const auto& c : cases) {
    browser_->images.push_back(new Image(Image::Detached{}, c.path, 0, c.inView, false, c.isFolder, u""));
    browser_->statusTime = 0;
    browser_->ShowImageName(static_cast<int>(browser_->images.size()) - 1);
    EXPECT_EQ(browser_->statusText.GetText(), c.text) << Utf16ToUtf8(c.path);
  }
}

TEST_F(ViewerTest, RotationTurnsTheShownOrTheSelectedPictures) {
  MakeView("SpSf");
  browser_->images[3]->selected = true;
  // The turns are counted from what the library remembered of these files.
  auto turns = [this] {
    std::vector<float> angles;
    for (const Image* image : browser_->images) angles.push_back(image->RotationTarget());
    return angles;
  };
  const std::vector<float> before = turns();
  browser_->RotateImages(90);
  std::vector<float> after = turns();
  for (size_t i = 0; i < after.size(); ++i) after[i] -= before[i];
  EXPECT_EQ(after, (std::vector<float>{90, 0, 90, 0}));
  browser_->OpenImage(1);
  browser_->RotateImages(-90);
  EXPECT_EQ(browser_->images[1]->RotationTarget(), before[1] - 90);
  EXPECT_EQ(browser_->images[0]->RotationTarget(), before[0] + 90);
}

// The folder is opened for its first picture, shown in the viewer before any
// thumbnail; Space steps on and keeps it loaded beside the viewer. Back on the
// canvas its thumbnail box writes its missing cache entry, while the picture
// left goes back to its thumbnail; another folder opened before either ends
// drops both: nothing holds a picture file open and no temporary stays in the
// cache. (With no worker threads every load decodes in the frame's steps.)
TEST_F(ViewerTest, AFolderOpenedRightAfterTheViewerDropsWhatItsPicturesLeftUnfinished) {
  ScopedDecodeWorkers decoders(0);
  // Nothing is trimmed: a sanitizer's shadow memory alone passes the budget.
  settings_.Int(MaxMemoryUsage, 1 << 20);
  const std::string pictures[] = {Jpeg("a.jpg", 800, 600), Jpeg("b.jpg", 808, 600), Jpeg("c.jpg", 816, 600)};
  std::filesystem::create_directory(folder_.File("other"));
  browser_->LoadDirectory(Wide("a.jpg"), true);
  ASSERT_TRUE(RenderUntilSettled());
  Image* first = Shown("a.jpg");
  Key(SDLK_SPACE, u' ');
  RunBatch();
  ASSERT_TRUE(RenderUntilSettled());
  ASSERT_EQ(browser_->viewMode, ViewViewer);
  ASSERT_NE(browser_->images[browser_->currentImage], first);
  ASSERT_LE(first->level, 2) << "the picture stepped from stays loaded";
  const std::string cache = library_.File("ThumbCache");
  ASSERT_FALSE(FileExists(Image::ThumbCachePath(first->GetId()), 0));

  // Each frame writes a row or two of an entry.
  g_runtime.Responsivity = 1;
  SteppingClock clock;
  Key(SDLK_RETURN, 13);
  RunBatch();
  ASSERT_EQ(browser_->viewMode, ViewCanvas);
  Frames(3);
  ASSERT_NE(first->entryWrite, nullptr) << "the thumbnail box writes no entry";
  ASSERT_EQ(DescriptorsOpenOn(pictures[0]), 1);
  const Image* left = browser_->images[browser_->currentImage];
  ASSERT_TRUE(left->loading && left->cacheWriter) << "the picture left loads its thumbnail";

  Key(SDLK_g, 0, static_cast<SDLMod>(KMOD_LCTRL | KMOD_LSHIFT));
  RunBatch();
  Typed(folder_.File("other"));
  Key(SDLK_RETURN, 13);
  RunOperationBatch();
  ASSERT_EQ(Utf16ToUtf8(browser_->titleText.GetText()), folder_.File("other"));
  for (const std::string& picture : pictures) EXPECT_EQ(DescriptorsOpenOn(picture), 0) << picture;
  EXPECT_EQ(FilesEndingWith(cache, ".tmp"), 0);
}

}  // namespace

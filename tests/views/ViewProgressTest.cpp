// What the folder load and the layout save report to a progress display.

#include <filesystem>

#include "ViewsFixture.h"
#include "images/Image.h"
#include "settings/Settings.h"
#include "views/ViewProgress.h"

namespace {

struct Report {
  std::u16string title, message;
  int mode;
  float fraction;
};

// Records every report; asks to stop at the report numbered stopAt, by a
// quit request when `quit` is set, else by Escape.
struct RecordingDisplay : ViewProgressDisplay {
  RecordingDisplay(std::vector<Report>* log, std::u16string title, int mode, int stopAt, bool quit)
      : log(log), title(std::move(title)), mode(mode), stopAt(stopAt), quit(quit) {}
  bool Update(const std::u16string& message, float fraction) override {
    log->push_back({title, message, mode, fraction});
    const bool stop = static_cast<int>(log->size()) == stopAt;
    quitTaken = quitTaken || (stop && quit);
    return stop;
  }
  bool QuitRequested() const override { return quitTaken; }
  std::vector<Report>* log;
  std::u16string title;
  int mode;
  int stopAt;
  bool quit;
  bool quitTaken = false;
};

class Attached {
 public:
  explicit Attached(std::vector<Report>* log, int stopAt = -1, bool quit = false) {
    AttachViewProgress([log, stopAt, quit](const std::u16string& title, const std::u16string&, int mode) {
      return std::make_unique<RecordingDisplay>(log, title, mode, stopAt, quit);
    });
  }
  ~Attached() { AttachViewProgress(nullptr); }
};

}  // namespace

TEST_F(ViewsFixture, SavingReportsEveryEighthPictureWithItsShare) {
  for (int i = 0; i < 17; ++i) Jpeg("p" + std::to_string(100 + i) + ".jpg", 40 + i);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  std::vector<Report> log;
  Attached attached(&log);
  browser.SaveLayout(browser.images, false, browser.titleText.GetText());
  ASSERT_EQ(log.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(log[k].title, u"Saving layout");
    EXPECT_EQ(log[k].mode, 0);
    EXPECT_FLOAT_EQ(log[k].fraction, 8.0f * k / 17);
    EXPECT_EQ(log[k].message, browser.images[8 * k]->FileName());
  }
  log.clear();
  browser.SaveLayout({}, false, u"");
  EXPECT_TRUE(log.empty());
}

// Escape during the sub-folder listing stops it; the pictures still load.
TEST_F(ViewsFixture, StoppedSubFolderListingStillLoadsThePictures) {
  g_settings.SetInt(ShowDirectories, 1);
  for (int i = 0; i < 20; ++i) std::filesystem::create_directory(folder_.File("sub" + std::to_string(i)));
  Jpeg("a.jpg", 40);
  Browser& browser = Start();
  std::vector<Report> log;
  Attached attached(&log, 1);
  browser.LoadDirectory(Folder() + u"/", false);
  int folders = 0;
  for (Image* image : browser.images) folders += image->isFolder;
  EXPECT_LE(folders, 8);
  EXPECT_TRUE(Shown("a.jpg"));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].title, u"Loading directory");
  EXPECT_EQ(log[0].mode, 1);
}

// Escape cannot stop the pictures of a folder loading; a quit request ends
// the walk at the report that takes it (the eighth picture).
TEST_F(ViewsFixture, AQuitRequestEndsThePictureWalkAndEscapeDoesNot) {
  for (int i = 0; i < 20; ++i) Jpeg("p" + std::to_string(100 + i) + ".jpg", 40 + i);
  const struct {
    bool quit;
    size_t shown;
  } cases[] = {{false, 20}, {true, 8}};
  for (const auto& c : cases) {
    Browser& browser = Start();
    std::vector<Report> log;
    Attached attached(&log, 1, c.quit);
    browser.LoadDirectory(Folder() + u"/", false);
    EXPECT_EQ(browser.images.size(), c.shown) << c.quit;
  }
}

// The sort commands on a main screen in a real window (needs an X display)
// over a library of the test's own: the key, level and status text of an
// empty view, the viewer's picture kept through a sort, the relation sort beside folder
// items, and a picture's colour sampled whole although it was sorted by
// colour halfway through.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "canvas/SortKeys.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/CommandCode.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/CommandSwitch.h"
#include "support/BrowserFixture.h"
#include "support/PictureFixtures.h"
#include "support/SteppingClock.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

class BrowserSortingTest : public BrowserFixture {
 protected:
  BrowserSortingTest() : BrowserFixture(640, 480) {}

  void SetUp() override {
    BrowserFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    g_settings.SetInt(AutoOrder, 0);
  }

  void Run(int code) {
    WorkingInput input;
    RunCommand(*browser_, code, input);
  }
  std::string NameOf(int index) const {
    if (index < 0 || index >= static_cast<int>(browser_->images.size())) return std::to_string(index);
    return Utf16ToUtf8(browser_->images[index]->FileName());
  }
};

}  // namespace

// In an empty view nothing is sorted, but the key, its level, the status
// line and the redraw flags are handled as usual; the proximity key says
// nothing and leaves the status line.
TEST_F(BrowserSortingTest, AnEmptyViewStillTakesTheKeyAndSaysSo) {
  Browser& browser = Start();
  const struct {
    int key;
    const char* status;
    int level;
  } steps[] = {
      {SortByTags, "Sorting by tags (strict)", 0},
      {SortByTags, "Sorting by tags (less strict)", 1},
      {SortProximity, "Sorting by tags (less strict)", 0},
      {SortByRelation, "Sorting by relation", 0},
  };
  for (const auto& step : steps) {
    browser.canvas.redrawFlags = 0;
    browser.SortImages(step.key);
    EXPECT_EQ(Status(), step.status) << step.key;
    EXPECT_EQ(browser.toleranceLevel, step.level) << step.key;
    EXPECT_EQ(browser.sortKey, step.key);
    EXPECT_EQ(browser.canvas.redrawFlags, RedrawRelaxLayout | RedrawRestartBlink | RedrawFrame) << step.key;
  }
}

// The viewer goes on showing its picture, and steps on from it in the new
// order; the hovered picture stays the same picture too (until the packing's
// drag ends the hover). The sort command saves the layout it makes.
TEST_F(BrowserSortingTest, TheViewersPictureStaysShownAndStepsInTheNewOrder) {
  Start();
  for (const char* name : {"c.jpg", "a.jpg", "d.jpg", "b.jpg"}) AddPicture(name);
  browser_->OpenImage(2);  // d
  ASSERT_EQ(browser_->viewMode, ViewViewer);
  browser_->canvas.hoverImage = 0;  // c
  browser_->SortImages(SortByName);
  EXPECT_EQ(NameOf(browser_->currentImage), "d.jpg");
  EXPECT_EQ(NameOf(browser_->canvas.hoverImage), "c.jpg");

  Run(CommandSortByTime);
  ASSERT_EQ(browser_->viewMode, ViewViewer);
  EXPECT_EQ(NameOf(browser_->currentImage), "d.jpg");
  EXPECT_TRUE(browser_->canvas.layoutChanged);
  Run(CommandSortByName);
  browser_->PreviousImage();
  EXPECT_EQ(NameOf(browser_->currentImage), "c.jpg");
  browser_->PreviousImage();
  EXPECT_EQ(NameOf(browser_->currentImage), "b.jpg");
}

// Sorting by relation in a folder shown with its sub-folders: the folder item
// is asked for no identity; it stays with the unrelated picture in the "not
// grouped" group, and the groups are packed.
TEST_F(BrowserSortingTest, RelationSortBesideAFolderItem) {
  g_settings.SetInt(ShowDirectories, 1);
  std::filesystem::create_directory(folder_.File("empty"));
  Jpeg("a.jpg", 40);
  Jpeg("b.jpg", 41);
  Jpeg("c.jpg", 42);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  ASSERT_EQ(browser.images.size(), 4u);
  ASSERT_TRUE(browser.images[0]->isFolder);
  TheDB.AddRelation(Shown("a.jpg")->GetId(), Shown("c.jpg")->GetId(), 0);
  browser.canvas.layoutChanged = false;
  Run(CommandSortByRelation);
  EXPECT_EQ(Status(), "Sorting by relation");
  const int n = 4;
  EXPECT_EQ(browser.images[0]->group, n);
  EXPECT_EQ(Shown("b.jpg")->group, n);
  EXPECT_EQ(Shown("a.jpg")->group, Shown("c.jpg")->group);
  EXPECT_NE(Shown("a.jpg")->group, n);
  EXPECT_TRUE(browser.canvas.layoutChanged);
  // Two groups of two, each arranged in one column, packed side by side on
  // this landscape screen: the related pair (the last box) at the left, the
  // rest in a column three thumbnails to its right.
  EXPECT_EQ(Shown("a.jpg")->position.x, Shown("c.jpg")->position.x);
  EXPECT_EQ(std::abs(Shown("a.jpg")->position.y - Shown("c.jpg")->position.y), 100);
  EXPECT_EQ(browser.images[0]->position.x - Shown("a.jpg")->position.x, 300);
}

// A picture still being decoded is sorted by colour: its colour record is
// compared as a copy, so the signature stored once it is decoded is made of
// all its pixels, as for the same pixels decoded without a sort in between.
TEST_F(BrowserSortingTest, ColourSortWhileAPictureIsSampledKeepsItsWholeSignature) {
  Start();
  AddPicture("red.jpg", 64, 48, {220, 30, 30}, 0, 0);
  AddPicture("blue.jpg", 64, 48, {30, 30, 220}, 0, 0);
  // The same pixels twice, in files whose bytes differ after the picture:
  // 320 rows of blue above 192 rows of red. A signature made after more than
  // 128 rows would empty the blue bin while red rows still come, and red
  // would lead.
  JpegFixture halves(512, 512, 3);
  halves.color = {30, 30, 220};
  halves.lowerColor = {220, 30, 30};
  halves.lowerRows = 192;
  for (const char* name : {"sorted.jpg", "control.jpg"}) {
    WriteJpeg(folder_.File(name), halves);
    std::ofstream(folder_.File(name), std::ios::app) << name;
  }
  auto open = [&](const char* name) {
    const std::u16string path = Wide(name);
    return std::make_unique<Image>(path, GetFileModifiedTime(path), false, false, false, u"");
  };
  browser_->images.push_back(open("sorted.jpg").release());
  Image* sorted = browser_->images.back();
  // Outside the view: the sort never sees it.
  std::unique_ptr<Image> control = open("control.jpg");
  ASSERT_NE(sorted->GetId(), control->GetId());
  SteppingClock clock;
  g_runtime.Responsivity = 250;
  sorted->LoadImageData(512, 512, false);
  ASSERT_TRUE(sorted->LoadStep());
  ASSERT_GT(sorted->color.count, 128u * 512u);
  ASSERT_LT(sorted->color.count, 320u * 512u);
  Run(CommandSortByColor);
  while (sorted->LoadStep()) {
  }
  control->LoadImageData(512, 512, false);
  while (control->LoadStep()) {
  }
  const std::string signature = TheDB.GetColor(control->GetId()).signature;
  EXPECT_FALSE(signature.empty());
  EXPECT_EQ(TheDB.GetColor(sorted->GetId()).signature, signature);
}

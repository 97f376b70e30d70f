// The information panel of the picture under the resting pointer, on a main
// screen in a real window (needs an X display): the facts it reads from the
// library, when it starts and whom it follows, what it leaves alone, its
// failures, and where it is drawn. Frames read the time and the pointer from
// the test.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "database/DBInterface.h"
#include "images/BuiltinImages.h"
#include "images/Image.h"
#include "images/Loader.h"
#include "platform/FileSystem.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/HoverFacts.h"
#include "support/BrowserFixture.h"
#include "support/MessageBoxLog.h"
#include "support/PictureFixtures.h"
#include "support/ScopedDecodeWorkers.h"
#include "support/SteppingClock.h"
#include "support/StatementCounter.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

constexpr int W = 1024, H = 768;

// No picture of these tests is red, nor is any marker on them: red on the
// screen is the panel's title.
const std::vector<unsigned char> kBlue = {30, 40, 220};

bool Reddish(Rgb p) { return p.r > 150 && p.g < 90 && p.b < 90; }

// Much darker than the background: under the panel.
bool Darkened(Rgb p, int y) {
  const Rgb g = GradientAt(y);
  return p.r < g.r * 0.6 && p.g < g.g * 0.6 && p.b < g.b * 0.6;
}

std::vector<std::string> Labels(const std::vector<FactRow>& rows) {
  std::vector<std::string> labels;
  for (const FactRow& row : rows) labels.push_back(Utf16ToUtf8(row.label));
  return labels;
}

const FactRow* Row(const std::vector<FactRow>& rows, const char16_t* label) {
  for (const FactRow& row : rows)
    if (row.label == label) return &row;
  return nullptr;
}

class HoverPanelTest : public BrowserFixture {
 protected:
  HoverPanelTest() : BrowserFixture(W, H, true) {}

  void SetUp() override {
    BrowserFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    browser_->ticks = [this] { return now; };
  }

  // A blue picture of the library at canvas point (x, y); at zoom 1 its
  // centre lies at window point (W/2 + x, H/2 + y). It carries a tag, so
  // that its thumbnail's marker is yellow, not red.
  Image* Picture(const std::string& name, float x, float y) {
    Image* picture = AddPicture(name, 400, 300, kBlue, x, y);
    TheDB.AddTags(picture->GetId(), {u"sea"});
    return picture;
  }
  // The pointer moves to a window point and stops there.
  void MoveTo(int x, int y) {
    pointerX = x;
    pointerY = y;
    browser_->EdgeHotSpot(x);
  }
  // The pointer rests `ms` longer; then the loop draws a frame.
  void Rest(Uint32 ms) {
    now += ms;
    browser_->Render(true, true, false);
  }
  int Hovered() const { return browser_->canvas.hoverImage; }

  Uint32 now = 500000;
};

}  // namespace

TEST_F(HoverPanelTest, APictureShowsItsSizeDatesViewsMarksTurnAndOwnTags) {
  const struct {
    const char* what;
    std::vector<std::u16string> tags;
    bool distinct;
    std::vector<int> attribs;
    const char16_t* shownTags;
  } cases[] = {
      {"only the favourite marker", {u".favorite"}, false, {IconFavorite}, u"-"},
      {"distinct and favourite", {u".favorite", u"sea"}, true, {IconGreenTag, IconFavorite}, u"sea"},
      {"tags with and without dots, in name order", {u"sea", u".hidden", u"beach"}, false, {}, u"beach, sea"},
      {"no tags", {}, false, {}, u"-"},
  };
  // Widths apart, so that the library tells the files apart by content.
  std::vector<Image*> pictures;
  for (const auto& c : cases) {
    pictures.push_back(AddPicture("p" + std::to_string(pictures.size()) + ".jpg", 301 + pictures.size(), 200));
    TheDB.AddTags(pictures.back()->GetId(), c.tags);
  }
  // Drawn once, so that their sizes are known.
  ASSERT_TRUE(RenderUntilSettled());
  for (size_t i = 0; i < pictures.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    Image* picture = pictures[i];
    picture->ClearTagCache();
    picture->SetFlag(DistinctFlag, c.distinct);
    const std::vector<FactRow> rows = ReadPictureFacts(*picture, picture->modified + 60);
    EXPECT_EQ(Labels(rows), (std::vector<std::string>{"Size", "Modified", "Added", "Views", "Attribs", "Tags"}));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].text, Utf8ToUtf16(std::to_string(301 + i) + "x200"));
    EXPECT_FALSE(rows[1].text.empty());
    EXPECT_EQ(rows[3].text, u"0");
    EXPECT_TRUE(rows[3].rightAligned) << "the view count";
    EXPECT_EQ(rows[4].icons, c.attribs);
    EXPECT_EQ(rows[4].text, c.attribs.empty() ? u"-" : u"");
    EXPECT_EQ(rows[5].text, c.shownTags);
  }

  Image* turned = AddPicture("turned.jpg", 120, 90);
  turned->rotationTarget = -90;
  const std::vector<FactRow> rows = ReadPictureFacts(*turned, 0);
  const FactRow* rotated = Row(rows, u"Rotated");
  ASSERT_NE(rotated, nullptr);
  EXPECT_EQ(rotated->text, u"90 left");
  EXPECT_EQ(rotated->font, FactFont::Title);
  EXPECT_EQ(Labels(rows).at(5), "Rotated") << "between Attribs and Tags";
}

TEST_F(HoverPanelTest, AFolderItemShowsOnlyItsViewsUnderItsName) {
  Image* item = AddFolderItem("sub");
  const std::vector<FactRow> rows = ReadFolderFacts(*item);
  EXPECT_EQ(Labels(rows), std::vector<std::string>{"Views"});
  EXPECT_EQ(rows.at(0).text, u"0");
  EXPECT_EQ(HoverTitle(item->path, item->isFolder), u"<sub>");
}

TEST_F(HoverPanelTest, APanelStartsOnceThePointerHasRestedAndFollowsItAtOnce) {
  Picture("a.jpg", -250, 0);
  Picture("b.jpg", 250, 0);
  ASSERT_TRUE(RenderUntilSettled());

  MoveTo(W / 2 - 250, H / 2);
  Rest(200);
  EXPECT_EQ(Hovered(), -1) << "200 ms exactly";
  Rest(1);
  EXPECT_EQ(Hovered(), 0);
  EXPECT_EQ(browser_->hoverFade.target, 1);
  EXPECT_FLOAT_EQ(browser_->hoverFade.current, browser_->hoverFade.rate) << "one step from 0 in its first frame";
  EXPECT_EQ(browser_->hoverTitle.String(), u"a.jpg");
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_EQ(browser_->hoverFade.current, 1);

  // Within the same picture its facts are not read again.
  {
    StatementCounter statements(TheDB);
    MoveTo(W / 2 - 230, H / 2 + 20);
    Rest(300);
    EXPECT_EQ(Hovered(), 0);
    EXPECT_EQ(statements.Count(), 0);
  }

  MoveTo(W / 2 + 250, H / 2);
  Rest(0);
  EXPECT_EQ(Hovered(), 1) << "straight onto another picture, without a rest";
  EXPECT_FLOAT_EQ(browser_->hoverFade.current, browser_->hoverFade.rate) << "fading in afresh";
  EXPECT_EQ(browser_->hoverTitle.String(), u"b.jpg");

  MoveTo(W / 2, H / 2 + 300);
  Rest(0);
  EXPECT_EQ(Hovered(), -1) << "off every picture";
}

TEST_F(HoverPanelTest, NoPanelStartsDuringADragOverTheMenuBarOrInTheViewer) {
  g_settings.SetInt(HotSpotSize, 8);
  // Under the menu bar when it is open.
  Picture("a.jpg", 0, 20 - H / 2);
  ASSERT_TRUE(RenderUntilSettled());
  const struct {
    const char* what;
    std::function<void()> enter, leave;
  } cases[] = {
      {"a drag", [&] { browser_->canvas.dragMode = 1; }, [&] { browser_->canvas.dragMode = 0; }},
      {"the menu bar",
       [&] {
         browser_->BuildMenu(false);
         RenderUntilSettled();
       },
       [&] { browser_->mainMenu = MainMenu(0, 0, 0, 0); }},
      {"the viewer", [&] { browser_->OpenImage(0); }, [&] { browser_->LeaveViewer(); }},
  };
  for (const auto& c : cases) {
    c.enter();
    MoveTo(W / 2, 20);
    Rest(300);
    EXPECT_EQ(Hovered(), -1) << c.what;
    c.leave();
    MoveTo(W / 2, 20);
    Rest(300);
    EXPECT_EQ(Hovered(), 0) << "once " << c.what << " is over";
    MoveTo(W / 2, H / 2);
    Rest(0);
    ASSERT_EQ(Hovered(), -1);
  }
}

// A long operation's progress display draws frames that may run inside a
// library statement, where a query stops the program: they start no panel,
// read no facts and draw a panel shown as it was.
TEST_F(HoverPanelTest, ProgressFramesNeitherStartNorChangeAPanel) {
  Picture("a.jpg", -250, 0);
  Picture("b.jpg", 250, 0);
  ASSERT_TRUE(RenderUntilSettled());
  MoveTo(W / 2 - 250, H / 2);
  now += 300;
  browser_->Render(true, false, false);
  EXPECT_EQ(Hovered(), -1);
  Rest(0);
  ASSERT_EQ(Hovered(), 0);
  ASSERT_TRUE(RenderUntilSettled());

  // Onto a picture whose facts were never read, then a long statement.
  MoveTo(W / 2 + 250, H / 2);
  now += 300;
  struct Repaint {
    Browser* browser;
    int frames = 0;
  } repaint{browser_.get()};
  TheDB.SetProgressHandler(
      [](void* argument) {
        Repaint* r = static_cast<Repaint*>(argument);
        ++r->frames;
        r->browser->Render(true, false, false);
        return 0;
      },
      &repaint);
  TheDB.QueryInt("with recursive c(x) as (select 1 union all select x + 1 from c where x < 100000) "
                 "select count(*) from c");
  TheDB.SetProgressHandler(nullptr, nullptr);
  EXPECT_GT(repaint.frames, 0);
  EXPECT_EQ(Hovered(), 0);
  EXPECT_FALSE(BoundsOf(Reddish).Empty()) << "the panel still drawn";

  Rest(0);
  EXPECT_EQ(Hovered(), 1) << "the loop's next frame";
}

// A panel left up while the pointer is in the menu bar must not outlive the
// list of pictures it names.
TEST_F(HoverPanelTest, ANewListOfPicturesLeavesNoPanelUp) {
  g_settings.SetInt(HotSpotSize, 8);
  Picture("behind.jpg", 0, 0);
  browser_->NewView();
  for (int i = 0; i < 4; ++i) Picture("p" + std::to_string(i) + ".jpg", -360 + 240 * i, 0);
  browser_->canvas.canvasZoom.target = browser_->canvas.canvasZoom.current = 1;
  browser_->canvas.camera.targetX = browser_->canvas.camera.currentX = 0;
  browser_->canvas.camera.targetY = browser_->canvas.camera.currentY = 0;
  ASSERT_TRUE(RenderUntilSettled());

  const struct {
    const char* what;
    std::function<void()> replace;
  } cases[] = {
      {"Back", [&] { browser_->GoBack(); }},
      {"New view", [&] { browser_->NewView(); }},
  };
  for (const auto& c : cases) {
    if (browser_->images.size() < 4) browser_->GoForward();
    ASSERT_EQ(browser_->images.size(), 4u);
    MoveTo(W / 2 + 360, H / 2);
    Rest(300);
    ASSERT_EQ(Hovered(), 3) << c.what;
    browser_->BuildMenu(false);
    pointerX = W / 2;
    pointerY = 20;
    ASSERT_TRUE(RenderUntilSettled());
    ASSERT_EQ(Hovered(), 3) << "the panel stays while the pointer is in the menu bar";

    c.replace();
    EXPECT_EQ(Hovered(), -1) << c.what;
    EXPECT_EQ(browser_->canvas.hoverHoldTime, -1) << c.what;
    Rest(300);
    // The menu's icons have red in them; the panel would be further down.
    const PixelBounds red = BoundsOf(Reddish);
    EXPECT_TRUE(red.Empty() || red.y1 < browser_->mainMenu.Height()) << c.what << " " << red.y1;
    browser_->mainMenu = MainMenu(0, 0, 0, 0);
  }
}

TEST_F(HoverPanelTest, AHoveredPictureThatFailsWhileDrawnLeavesTheView) {
  Image* going = Picture("going.jpg", -250, 0);
  Image* stays = Picture("stays.jpg", 250, 0);
  ASSERT_TRUE(RenderUntilSettled());
  const int id = going->GetId();
  const std::string linksOfGoing = "select count(*) from link_file_path where file=" + std::to_string(id);
  const int links = Count(linksOfGoing.c_str());
  // Its textures given back and its thumbnail gone, the file replaced: the
  // next drawing reads the file again and fails.
  going->Unload();
  std::remove(Utf16ToUtf8(Image::ThumbCachePath(id)).c_str());
  folder_.Write("going.jpg", "not a picture any more");

  MoveTo(W / 2 - 250, H / 2);
  Rest(201);
  ASSERT_EQ(browser_->images.size(), 1u);
  EXPECT_EQ(browser_->images[0], stays);
  EXPECT_EQ(Hovered(), -1);
  EXPECT_TRUE(BoundsOf(Reddish).Empty()) << "no panel";
  EXPECT_EQ(Count(linksOfGoing.c_str()), links);
  Rest(0);
  EXPECT_FALSE(Near(PixelAt(W / 2 + 250, H / 2), GradientAt(H / 2), 20)) << "the next frame draws the rest";
}

// The library failing while the facts are read: one box, the rows read so
// far, and nothing read again while the pointer stays on the picture.
TEST_F(HoverPanelTest, AFailingFactReadShowsItsBoxOnce) {
  ScriptedMessageBoxes boxes;
  boxes.Answers("OK\n");
  Image* picture = Picture("a.jpg", 0, 0);
  ASSERT_TRUE(RenderUntilSettled());
  picture->ClearTagCache();
  TheDB.Exec("alter table tag rename to tag_gone");

  MoveTo(W / 2, H / 2);
  Rest(201);
  Frames(5);
  EXPECT_EQ(Hovered(), 0);
  const std::string shown = boxes.Text();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << shown;
  EXPECT_NE(shown.find("no such table: tag"), std::string::npos) << shown;
  EXPECT_FALSE(BoundsOf(Reddish).Empty()) << "the panel shows what was read";
  EXPECT_EQ(Labels(ReadPictureFacts(*picture, 0)),
            (std::vector<std::string>{"Size", "Modified", "Added", "Views"}));
  TheDB.Exec("alter table tag_gone rename to tag");
}

// A 400 x 300 picture at zoom 1 grows to 200 x 150; the panel's top lies 91
// pixels below the picture's centre (75 + 16), centred across it, the title
// in red on its first line. Near the bottom edge the panel goes above.
TEST_F(HoverPanelTest, ThePanelIsDrawnBelowThePictureOrAboveItNearTheBottom) {
  ASSERT_EQ(g_runtime.BigThumbSize, 200);
  Picture("a.jpg", 0, 0);
  Picture("low.jpg", 300, H / 2 - 100);
  ASSERT_TRUE(RenderUntilSettled());
  MoveTo(W / 2, H / 2);
  Rest(201);
  ASSERT_TRUE(RenderUntilSettled());
  const int width = std::max(browser_->hoverTable.GetWidth(), browser_->hoverTitle.Width()) + 24;
  const int height = browser_->hoverTable.GetHeight() + 24 + browser_->hoverTitle.GetFont().LineHeight();
  const int top = H / 2 + 91, left = W / 2 - width / 2, middle = top + height / 2;

  EXPECT_TRUE(Darkened(PixelAt(W / 2, top + 2), top + 2)) << Describe(PixelAt(W / 2, top + 2));
  EXPECT_TRUE(Darkened(PixelAt(left + 2, middle), middle));
  EXPECT_TRUE(Near(PixelAt(left - 2, middle), GradientAt(middle), 12));
  EXPECT_TRUE(Darkened(PixelAt(left + width - 3, middle), middle));
  EXPECT_TRUE(Near(PixelAt(left + width + 1, middle), GradientAt(middle), 12));
  EXPECT_TRUE(Near(PixelAt(W / 2, top + height + 1), GradientAt(top + height + 1), 12));

  const PixelBounds title = BoundsOf(Reddish);
  ASSERT_FALSE(title.Empty());
  EXPECT_GE(title.y0, top + 8);
  EXPECT_LE(title.y1, top + 8 + browser_->hoverTitle.Height());
  EXPECT_NEAR((title.x0 + title.x1) / 2.0, W / 2, 3) << "centred";

  MoveTo(W / 2 + 300, H - 100);
  Rest(0);
  ASSERT_EQ(Hovered(), 1);
  ASSERT_TRUE(RenderUntilSettled());
  const PixelBounds above = BoundsOf(Reddish);
  ASSERT_FALSE(above.Empty());
  EXPECT_LT(above.y1, H - 100 - 75) << "above the grown picture";
  EXPECT_NEAR((above.x0 + above.x1) / 2.0, W / 2 + 300, 3);
}

// The pointer rests on a picture while its folder loads: the panel's larger
// box loads it before its thumbnail is done, and the thumbnail load with its
// cache entry is cut short. Once the pointer moves on, the picture's
// thumbnail box writes the entry at the thumbnail's size, showing nothing
// new; the next start reads the thumbnail from it.
TEST_F(HoverPanelTest, APictureHoveredWhileItsFolderLoadsGetsItsCacheEntry) {
  ScopedDecodeWorkers decoders(0);
  // Each loading step reads a few rows: no thumbnail is done in one frame.
  SteppingClock clock;
  settings_.Int(Responsivity, 3);
  settings_.Int(MaxMemoryUsage, 1 << 20);
  browser_->ApplySettings();
  for (int i = 0; i < 3; ++i) {
    JpegFixture fixture(800 + i, 600, 3);
    fixture.color = kBlue;
    WriteJpeg(folder_.File("p" + std::to_string(i) + ".jpg"), fixture);
  }
  browser_->LoadDirectory(Folder() + u"/", false);
  // The camera still on the middle picture, which lies under the pointer.
  ASSERT_EQ(browser_->images.size(), 3u);
  Image* hovered = browser_->images[1];
  CanvasState& canvas = browser_->canvas;
  canvas.camera.currentX = canvas.camera.targetX = -hovered->position.x;
  canvas.camera.currentY = canvas.camera.targetY = -hovered->position.y;
  canvas.canvasZoom.current = canvas.canvasZoom.target;
  for (Image* picture : browser_->images) picture->drawPosition = picture->position;
  MoveTo(W / 2, H / 2);
  Rest(1000);
  ASSERT_EQ(Hovered(), 1);
  ASSERT_TRUE(RenderUntilSettled());
  ASSERT_LE(hovered->level, 4) << "loaded for the panel's box";
  const std::string entry = Utf16ToUtf8(Image::ThumbCachePath(hovered->GetId()));
  ASSERT_FALSE(FileExists(entry, 0));
  const size_t tiles = hovered->tiles.size();

  MoveTo(W / 2, H - 20);
  Rest(300);
  ASSERT_EQ(Hovered(), -1);
  ASSERT_TRUE(RenderUntilSettled());
  ASSERT_TRUE(FileExists(entry, 0));
  const std::unique_ptr<Loader> written = CreateLoader(Utf8ToUtf16(entry), 1, true);
  // The thumbnail's size: an eighth of 801 x 600, rounded up.
  EXPECT_EQ(written->GetWidth(), 101);
  EXPECT_EQ(written->GetHeight(), 75);
  EXPECT_EQ(hovered->tiles.size(), tiles) << "the entry adds no tiles";
  EXPECT_EQ(ListFolder(library_.File("ThumbCache"), "*").size(), 3u);

  const std::string name = Utf16ToUtf8(hovered->FileName());
  Start();
  browser_->LoadDirectory(Folder() + u"/", false);
  ASSERT_TRUE(RenderUntilSettled());
  ASSERT_NE(Shown(name), nullptr);
  EXPECT_TRUE(Shown(name)->fromCache) << "the next start reads the thumbnail from the cache";
}

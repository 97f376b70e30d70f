// Layouts per view, the back and forward stacks and view names.

#include "ViewsFixture.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "util/TextConversion.h"

namespace {

// Position of one picture as read from link_file_path.
struct Stored {
  float x, y;
};

// Yields {-1, -1} when the picture has no link row for that path, a value none of the expected
// positions use.
Stored StoredPosition(const std::u16string& name, int path) {
  DBTable row = TheDB.QueryTable("select x,y from link_file_path where name='%q' and path=%d",
                                 Utf16ToUtf8(name).c_str(), path);
  if (row.Rows() == 0) return {-1, -1};
  return {static_cast<float>(row.Double(0, 0)), static_cast<float>(row.Double(0, 1))};
}

}  // namespace

// Stored relative to the list's top-left corner, whatever the camera was.
TEST_F(ViewsFixture, LayoutIsStoredRelativeToItsCorner) {
  Jpeg("a.jpg", 40);
  Jpeg("b.jpg", 41);
  Jpeg("c.jpg", 42);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  Shown("a.jpg")->position = {100, 50};
  Shown("b.jpg")->position = {300, 50};
  Shown("c.jpg")->position = {100, 250};
  browser.SaveLayout(browser.images, false, browser.titleText.GetText());
  const int folder = TheDB.GetPathId(Folder(), false, false);
  // The list's corner is the smallest x and y, here (100, 50); subtracting it gives a (0, 0), b
  // (200, 0) and c (0, 200).
  const struct {
    const char16_t* name;
    float x, y;
  } expected[] = {{u"a.jpg", 0, 0}, {u"b.jpg", 200, 0}, {u"c.jpg", 0, 200}};
  for (const auto& e : expected) {
    const Stored stored = StoredPosition(e.name, folder);
    EXPECT_FLOAT_EQ(stored.x, e.x) << Utf16ToUtf8(e.name);
    EXPECT_FLOAT_EQ(stored.y, e.y) << Utf16ToUtf8(e.name);
  }
}

TEST_F(ViewsFixture, EmptyListWritesNothing) {
  Browser& browser = Start();
  // total_changes counts the rows changed on the connection, so an unchanged count means the empty
  // save wrote no row.
  const int before = TheDB.QueryInt("select total_changes()");
  browser.SaveLayout({}, false, u"");
  EXPECT_EQ(TheDB.QueryInt("select total_changes()"), before);
}

// Arranged, quit, started again: every picture where it was.
TEST_F(ViewsFixture, PositionsSurviveARestart) {
  for (int i = 0; i < 5; ++i) Jpeg("p" + std::to_string(i) + ".jpg", 40 + i);
  std::vector<std::pair<std::string, CanvasPoint>> placed;
  {
    Browser& browser = Start();
    browser.LoadDirectory(Folder() + u"/", false);
    float x = 0;
    for (Image* image : browser.images) {
      // Positions step 130 in x with y = x/2 - 70, so the first picture sits at (0, -70) and is
      // the corner; its stored position is therefore shifted by (0, 70).
      image->position = {x, x * 0.5f - 70};
      x += 130;
      placed.emplace_back(Utf16ToUtf8(image->FileName()), image->position);
    }
    // Marking the layout as changed is what has it saved when the browser stops.
    browser.canvas.layoutChanged = true;
  }
  Stop();
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  ASSERT_EQ(browser.images.size(), placed.size());
  for (const auto& [name, at] : placed) {
    Image* image = Shown(name);
    ASSERT_TRUE(image) << name;
    EXPECT_TRUE(image->positionStored) << name;
    EXPECT_FLOAT_EQ(image->position.x, at.x) << name;
    // Positions come back relative to the corner: the first picture loads at y 0, and 0 - 70 gives
    // its placed -70. x needs no shift because the corner's x is 0.
    EXPECT_FLOAT_EQ(image->position.y - 70, at.y) << name;
  }
}

TEST_F(ViewsFixture, BackThenForwardRestoresTheView) {
  Jpeg("a.jpg", 40);
  Browser& browser = Start();
  // A named view is set up with its own camera, zoom and tag statistics; loading the folder then
  // puts it on the back stack.
  browser.NewView();
  const std::u16string named = browser.titleText.GetText();
  browser.canvas.camera.targetX = 12;
  browser.canvas.camera.currentY = -7;
  browser.canvas.canvasZoom.target = 2.5f;
  browser.tagStatistics.push_back(TagCount{3, u"x", false});
  browser.LoadDirectory(Folder() + u"/", false);
  Image* picture = browser.images.at(0);

  browser.GoBack();
  EXPECT_EQ(browser.titleText.GetText(), named);
  EXPECT_TRUE(browser.namedView);
  EXPECT_TRUE(browser.images.empty());
  EXPECT_FLOAT_EQ(browser.canvas.camera.targetX, 12);
  EXPECT_FLOAT_EQ(browser.canvas.canvasZoom.target, 2.5f);
  EXPECT_EQ(browser.tagStatistics.size(), 1u);
  // The folder's camera and zoom are read from its snapshot now, because GoForward takes that
  // snapshot off the forward stack.
  const SmoothPoint folderCamera = browser.forwardStack.back().camera;
  const SmoothValue folderZoom = browser.forwardStack.back().zoom;

  // Going forward restores the same Image objects, not reloaded copies, with no current picture,
  // cleared statistics and no pending layout change; the named view is back on top of the back
  // stack.
  browser.GoForward();
  EXPECT_EQ(browser.titleText.GetText(), Folder());
  EXPECT_FALSE(browser.namedView);
  ASSERT_EQ(browser.images.size(), 1u);
  EXPECT_EQ(browser.images[0], picture);
  EXPECT_FLOAT_EQ(browser.canvas.camera.targetX, folderCamera.targetX);
  EXPECT_FLOAT_EQ(browser.canvas.canvasZoom.current, folderZoom.current);
  EXPECT_EQ(browser.currentImage, -1);
  EXPECT_TRUE(browser.tagStatistics.empty());
  EXPECT_FALSE(browser.canvas.layoutChanged);
  EXPECT_TRUE(browser.forwardStack.empty());
  ASSERT_EQ(browser.backStack.size(), 2u);
  EXPECT_EQ(browser.backStack.back().title, named);
  EXPECT_TRUE(browser.backStack.back().namedView);
}

TEST_F(ViewsFixture, BackWithNothingBehindChangesNothing) {
  Jpeg("a.jpg", 40);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  // With the back stack emptied, GoBack moves nothing forward, so the following GoForward has
  // nothing to restore either.
  browser.backStack.clear();
  browser.GoBack();
  EXPECT_EQ(browser.images.size(), 1u);
  EXPECT_TRUE(browser.forwardStack.empty());
  browser.GoForward();
  EXPECT_EQ(browser.images.size(), 1u);
}

// Opening a folder after going back discards the forward views, saving
// the one whose layout changed.
TEST_F(ViewsFixture, NewFolderAfterBackSavesChangedForwardViews) {
  Jpeg("a.jpg", 40);
  Jpeg("b.jpg", 41);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  browser.NewView();
  browser.GoBack();  // the empty new view goes forward
  browser.GoBack();  // the folder goes forward too
  ASSERT_EQ(browser.forwardStack.size(), 2u);
  ViewSnapshot& folderView = browser.forwardStack.back();
  // a goes to (900, 900) and b to (1000, 900). Once saved relative to the corner, b is 100 to the
  // right of a at the same height, which is all the checks below compare.
  for (Image* image : folderView.images)
    image->position = {image->FileName() == u"a.jpg" ? 900.0f : 1000.0f, 900.0f};
  folderView.layoutChanged = true;

  browser.LoadDirectory(Folder() + u"/", false);
  EXPECT_TRUE(browser.forwardStack.empty());
  const int folder = TheDB.GetPathId(Folder(), false, false);
  const Stored first = StoredPosition(u"a.jpg", folder);
  const Stored second = StoredPosition(u"b.jpg", folder);
  EXPECT_FLOAT_EQ(second.x - first.x, 100);
  EXPECT_FLOAT_EQ(second.y, first.y);
}

// Each NewView takes the first free numbered name and adds a history row. Renaming the folder view
// to a taken name gets the next number, and its pictures are marked as in that view under the new
// name.
TEST_F(ViewsFixture, NewViewsGetNumberedNamesAndRenamesAreUnique) {
  Browser& browser = Start();
  browser.NewView();
  EXPECT_EQ(browser.titleText.GetText(), u"New view");
  EXPECT_TRUE(browser.namedView);
  browser.NewView();
  EXPECT_EQ(browser.titleText.GetText(), u"New view (2)");
  EXPECT_EQ(Count("select count(*) from history where type=2"), 2);

  Jpeg("a.jpg", 40);
  browser.LoadDirectory(Folder() + u"/", false);
  browser.RenameView(u"New view", true);
  EXPECT_EQ(browser.titleText.GetText(), u"New view (3)");
  EXPECT_TRUE(browser.images[0]->inView);
  EXPECT_EQ(browser.images[0]->viewName, u"New view (3)");
}

// Removing keeps every index on the same picture; removing the shown one
// returns to the canvas.
TEST_F(ViewsFixture, RemovingKeepsTheIndexes) {
  for (int i = 0; i < 5; ++i) Jpeg("p" + std::to_string(i) + ".jpg", 40 + i);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  std::vector<Image*> order = browser.images;
  browser.currentImage = 3;
  browser.previousImage = 2;
  browser.nextImage = 4;
  browser.canvas.hoverImage = 4;
  browser.viewMode = ViewViewer;

  // Removing picture 1 shifts each index above it down by one, so every index still names its
  // picture and the viewer stays open.
  browser.RemoveImage(1);
  EXPECT_EQ(browser.images[browser.currentImage], order[3]);
  EXPECT_EQ(browser.images[browser.previousImage], order[2]);
  EXPECT_EQ(browser.images[browser.nextImage], order[4]);
  EXPECT_EQ(browser.images[browser.canvas.hoverImage], order[4]);
  EXPECT_EQ(browser.viewMode, ViewViewer);

  // Removing the picture an index names sets that index to -1; removing the shown picture also
  // clears nextImage and returns to the canvas.
  browser.RemoveImage(browser.previousImage);
  EXPECT_EQ(browser.previousImage, -1);
  browser.RemoveImage(browser.currentImage);
  EXPECT_EQ(browser.viewMode, ViewCanvas);
  EXPECT_EQ(browser.currentImage, -1);
  EXPECT_EQ(browser.nextImage, -1);
  EXPECT_EQ(browser.images.size(), 2u);
  const int folder = TheDB.GetPathId(Folder(), false, false);
  // Five pictures minus three removed leaves two, and the folder keeps link rows for only those
  // two, so removal also drops the removed pictures' links.
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where path=%d", folder), 2);
}

// A picture that failed while drawn leaves the view but keeps its link and
// remembered position.
TEST_F(ViewsFixture, DroppedPictureKeepsItsLink) {
  Jpeg("a.jpg", 40);
  Jpeg("b.jpg", 41);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  // Saving first gives both pictures a stored position, so the count below checks that dropping a
  // picture keeps its position.
  browser.SaveLayout(browser.images, false, browser.titleText.GetText());
  browser.canvas.hoverImage = 1;
  Image* kept = browser.images[1];
  // Dropping picture 0 shifts the hover index from 1 to 0, so it stays on the kept picture.
  browser.DropImage(0);
  ASSERT_EQ(browser.images.size(), 1u);
  EXPECT_EQ(browser.images[browser.canvas.hoverImage], kept);
  const int folder = TheDB.GetPathId(Folder(), false, false);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where path=%d and x is not null", folder), 2);
}

/*
 * Tests the canvas selection helpers on a TestCanvas fixture: hit-testing by screen point, click
 * and toggle selection, arrow-key navigation, name search, saving and restoring selections, flood
 * selection through a NearestIndex, and cluster grouping. Each case builds a fresh canvas, places
 * pictures in canvas coordinates and sets a starting selection. It then calls the function under
 * test and compares the per-picture selected flags from canvas.Selection() and the redraw flags
 * the call raised.
 */
#include "canvas/Selection.h"

#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "canvas/Arrangement.h"
#include "canvas/NearestIndex.h"
#include "runtime/RedrawFlags.h"

namespace {

// The redraw mask expected whenever a call changes what the selection looks like; cases that
// expect no redraw compare against 0, written Blink * 0 in one click case.
constexpr int Blink = RedrawRestartBlink | RedrawFrame;

// Screen point of a canvas point with the fixture's camera (origin at the
// centre of 1024 x 768, zoom 1).
float ScreenX(float x) { return x + 512; }
float ScreenY(float y) { return y + 384; }

}  // namespace

// Pictures at canvas x -500 and 500 sit at screen x 12 and 1012. Screen x below 8 and from 1016
// (1024 - 8) on lie in edge strips, where ImageAt reports -1 even over a picture. Screen x 8 and
// 1015 are the first pixels inside those strips, and 512 falls in the gap between the pictures.
TEST(ImageAt, EdgeStripsHideThePicturesUnderThem) {
  TestCanvas canvas;
  canvas.Add(-500, 0);
  canvas.Add(500, 0);
  EXPECT_EQ(ImageAt(canvas.view, 7, 384), -1);  // HotSpotSize 8
  EXPECT_EQ(ImageAt(canvas.view, 8, 384), 0);
  EXPECT_EQ(ImageAt(canvas.view, 1015, 384), 1);
  EXPECT_EQ(ImageAt(canvas.view, 1016, 384), -1);
  EXPECT_EQ(ImageAt(canvas.view, 512, 384), -1);
}

TEST(ClickSelect, EarlierPictureWinsAndClicksFollowTheirRules) {
  const struct {
    const char* what;
    std::vector<int> before;
    float x;  // canvas x of the click, y 0
    bool toggle;
    std::vector<bool> after;
    // The redraw flags expected after the click; 0 means the click changed nothing.
    int redraw;
  } cases[] = {
      {"overlap: the earlier one is hit", {}, 30, false, {true, false, false}, Blink},
      {"member of a multi-selection keeps it", {0, 2}, 0, false, {true, false, true}, Blink * 0},
      {"unselected picture alone selected", {0, 2}, 60, false, {false, true, false}, Blink},
      {"empty canvas clears", {0, 2}, -400, false, {false, false, false}, Blink},
      {"toggle flips one", {0, 2}, 0, true, {false, false, true}, Blink},
      {"toggle on empty canvas does nothing", {0}, -400, true, {true, false, false}, 0},
  };
  // Pictures 0 and 1 are 60 apart, so a click at x 30 lies on both and must pick the earlier
  // index. The picture at 300 is picture 2, and x -400 (screen 112) hits nothing while staying
  // clear of the edge strips.
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.Add(0, 0);
    canvas.Add(60, 0);
    canvas.Add(300, 0);
    // The starting selection is built one index at a time, so {0, 2} leaves both pictures flagged.
    for (int i : c.before) canvas.Select({i});
    ClickSelect(canvas.view, ScreenX(c.x), ScreenY(0), c.toggle);
    EXPECT_EQ(canvas.Selection(), c.after) << c.what;
    // A plain click on a member of a multi-selection keeps the whole selection and raises nothing.
    // A toggle click on empty canvas also raises nothing, while a plain click there clears and
    // raises Blink.
    EXPECT_EQ(canvas.redrawFlags, c.redraw) << c.what;
  }
}

// Even with no pictures at all, a plain click still raises Blink.
TEST(ClickSelect, EmptyViewAsksForAFrame) {
  TestCanvas canvas;
  ClickSelect(canvas.view, 10, 10, false);
  EXPECT_EQ(canvas.redrawFlags, Blink);
}

TEST(NavigateCanvas, ArrowKeysMoveASingleSelection) {
  const struct {
    const char* what;
    std::vector<int> selected;
    int dx, dy;
    std::vector<bool> after;
    int shown;
  } cases[] = {
      // Right is (-1, 0): the probe is one ThumbSize to the right.
      {"right neighbour", {0}, -1, 0, {false, true, false}, 1},
      {"down neighbour", {0}, 0, -1, {false, false, true}, 2},
      {"nothing nearer than itself", {1}, -1, 0, {false, true, false}, 1},
      {"none selected: the first", {}, -1, 0, {true, false, false}, -1},
      {"two selected: nothing", {0, 1}, -1, 0, {true, true, false}, -1},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.Add(0, 0);
    canvas.Add(100, 0);
    canvas.Add(0, 100);
    for (int i : c.selected) canvas.Select({i});
    // The return value is the index of the picture newly shown, or -1. With nothing selected it
    // still returns -1 while selecting the first picture. With two selected it moves nothing.
    EXPECT_EQ(NavigateCanvas(canvas.view, c.dx, c.dy), c.shown) << c.what;
    EXPECT_EQ(canvas.Selection(), c.after) << c.what;
    // Once a picture is shown, hover state is reset to -1.
    if (c.shown >= 0) {
      EXPECT_EQ(canvas.hoverImage, -1);
      EXPECT_EQ(canvas.hoverHoldTime, -1);
    }
  }
}

// Stepping right from x 370 to the picture at x 470 is expected to move the camera target to -100.
// On an empty canvas the call returns -1 and raises no redraw.
TEST(NavigateCanvas, KeepsTheNewPictureOnScreen) {
  TestCanvas canvas;
  canvas.Add(370, 0);
  canvas.Add(470, 0);
  canvas.Select({0});
  EXPECT_EQ(NavigateCanvas(canvas.view, -1, 0), 1);
  EXPECT_EQ(canvas.camera.targetX, -100);
  TestCanvas empty;
  EXPECT_EQ(NavigateCanvas(empty.view, 1, 0), -1);
  EXPECT_EQ(empty.redrawFlags, 0);
}

// Picture 2 is selected before each search and ends up unselected in every case, so a search
// replaces the selection. Blink is raised even when nothing matches.
TEST(SelectByName, SubstringOfTheFileNameInAnyCase) {
  const struct {
    std::u16string text;
    std::vector<bool> after;
  } cases[] = {
      {u"JPG", {true, true, false}},
      {u"ÉTÉ", {false, true, false}},
      {u"pictures", {false, false, false}},  // the folder is not part of the name
      {u"*.jpg", {false, false, false}},     // no wildcards
      {u"nothing", {false, false, false}},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.Add(0, 0, "Cat.JPG");
    canvas.Add(0, 0, "\xc3\xa9t\xc3\xa9.jpg");  // été.jpg
    canvas.Add(0, 0, "dog.png");
    canvas.Select({2});
    SelectByName(canvas.view, c.text);
    EXPECT_EQ(canvas.Selection(), c.after);
    EXPECT_EQ(canvas.redrawFlags, Blink);
  }
  // Empty search text leaves the selection as it was and raises no redraw.
  TestCanvas canvas;
  canvas.Add(0, 0);
  canvas.Select({0});
  SelectByName(canvas.view, u"");
  EXPECT_EQ(canvas.Selection(), std::vector<bool>{true});
  EXPECT_EQ(canvas.redrawFlags, 0);
}

// Three flags are saved, then a fourth picture is added. A merging restore combines the saved
// flags with the current ones, giving {true, true, false, true}. A replacing restore puts back
// {true, false, false} and leaves the fourth picture, which has no saved flag, still selected.
// Neither restore raises a redraw.
TEST(Selection, SavedFlagsComeBackReplacedOrMerged) {
  TestCanvas canvas;
  for (int i = 0; i < 3; ++i) canvas.Add(i * 300.0f, 0);
  canvas.Select({0});
  SaveSelection(canvas.view);
  canvas.Add(900, 0).selected = true;  // beyond the saved flags
  canvas[0].selected = false;
  canvas[1].selected = true;
  RestoreSelection(canvas.view, true);
  EXPECT_EQ(canvas.Selection(), (std::vector<bool>{true, true, false, true}));
  RestoreSelection(canvas.view, false);
  EXPECT_EQ(canvas.Selection(), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(canvas.redrawFlags, 0);
}

TEST(FloodSelect, DiagonalNeighboursJoinAndTiesGoToTheEarlierPicture) {
  const struct {
    const char* what;
    std::vector<std::pair<float, float>> places;
    int start;
    std::vector<bool> after;
  } cases[] = {
      {"diagonal neighbour", {{0, 0}, {100, 100}, {400, 400}}, 0, {true, true, false}},
      {"one ThumbSize apart on an axis", {{0, 0}, {100, 0}}, 0, {true, true}},
      {"three ThumbSizes apart", {{0, 0}, {300, 0}}, 0, {true, false}},
      // (100, -100) is as near to both: the first in list order wins.
      {"2T apart, the start first in the list", {{0, 0}, {200, 0}}, 0, {true, false}},
      {"2T apart, the other first in the list", {{200, 0}, {0, 0}}, 1, {true, true}},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    for (auto [x, y] : c.places) canvas.Add(x, y);
    canvas[c.start].selected = true;
    // Each case flags the start picture itself before flooding from it.
    FloodSelect(canvas.images, NearestIndex(canvas.images, 100), c.start);
    EXPECT_EQ(canvas.Selection(), c.after) << c.what;
  }
}

// Each picture in the chain is one diagonal step of (100, 100) from the next, so the flood has to
// cross 99,999 links to select them all.
TEST(FloodSelect, ReachesTheWholeOfAHundredThousandPictureChain) {
  TestCanvas canvas;
  const int count = 100000;
  for (int i = 0; i < count; ++i) canvas.Add(i * 100.0f, i * 100.0f);
  canvas[0].selected = true;
  FloodSelect(canvas.images, NearestIndex(canvas.images, 100), 0);
  for (int i = 0; i < count; ++i) ASSERT_TRUE(canvas[i].selected) << i;
}

// Pictures at (0,0), (100,100) and (200,200) chain into group 0. Pictures at (1000,0) and
// (1100,-100) form group 1, and the lone picture at (5000,5000) is group 4. Homes preset to (-1,
// -1) must come back equal to the positions.
TEST(FindClusters, GroupIdsAreTheFirstIndexOfEachCluster) {
  TestCanvas canvas;
  const std::pair<float, float> places[] = {{0, 0},     {1000, 0}, {100, 100},
                                            {1100, -100}, {5000, 5000}, {200, 200}};
  for (auto [x, y] : places) canvas.Add(x, y).home = CanvasPoint{-1, -1};
  FindClusters(canvas.view);
  std::vector<int> groups;
  for (const Image* image : canvas.images) {
    groups.push_back(image->group);
    EXPECT_EQ(image->home.x, image->position.x);
  }
  EXPECT_EQ(groups, (std::vector<int>{0, 1, 0, 1, 4, 0}));
}

// Pictures 1000 apart are each their own group, and the preset group 7 is overwritten. An empty
// view is expected to stay empty.
TEST(FindClusters, IsolatedPicturesAreEachTheirOwnGroupAndAnEmptyViewIsLeft) {
  TestCanvas canvas;
  for (int i = 0; i < 4; ++i) canvas.Add(i * 1000.0f, 0).group = 7;
  FindClusters(canvas.view);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(canvas[i].group, i);
  TestCanvas empty;
  FindClusters(empty.view);
  EXPECT_TRUE(empty.images.empty());
}

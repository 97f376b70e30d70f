/*
 * Tests of pointer presses and left releases. Left presses select, start a move or start a lasso.
 * Right presses select a proximity cluster and start a group drag. ClassifyLeftRelease sorts
 * releases by timing and position. ScreenX and ScreenY turn canvas coordinates into the screen
 * positions the handlers take. AddClusters places three pictures in a diagonal chain, with picture
 * 2 far off on its own.
 */
#include "canvas/PointerButtons.h"

#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "canvas/DragMode.h"

namespace {

// Canvas x plus 512 gives the screen x; ScreenY adds 384 the same way.
float ScreenX(float x) { return x + 512; }
float ScreenY(float y) { return y + 384; }

// Two clusters: pictures 0, 1 and 3 touch diagonally; picture 2 stands alone.
void AddClusters(TestCanvas& canvas) {
  canvas.Add(0, 0);
  canvas.Add(100, 100);
  canvas.Add(-400, 0);
  canvas.Add(200, 200);
}

}  // namespace

// Picture 2 at (-400, 0) is already part of the selection {1, 2}. Pressing it keeps both pictures,
// returns true and starts DragMoveImages, with no lasso.
TEST(CanvasLeftPress, OnAPictureOfAMultiSelectionKeepsItAndStartsMovingIt) {
  TestCanvas canvas;
  AddClusters(canvas);
  canvas.Select({1, 2});
  EXPECT_TRUE(CanvasLeftPress(canvas.view, ScreenX(-400), ScreenY(0), false));
  EXPECT_EQ(canvas.Selection(), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(canvas.dragMode, DragMoveImages);
  EXPECT_FALSE(canvas.lasso);
}

// With Ctrl, a press on picture 0 adds it without dragging. A Ctrl press on the empty spot at -250
// returns true but starts no lasso. Only the plain press there returns false and opens an empty
// lasso, leaving the selection as it was.
TEST(CanvasLeftPress, CtrlTogglesAndAnEmptySpotStartsALasso) {
  TestCanvas canvas;
  AddClusters(canvas);
  canvas.Select({1});
  EXPECT_TRUE(CanvasLeftPress(canvas.view, ScreenX(0), ScreenY(0), true));
  EXPECT_EQ(canvas.Selection(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(canvas.dragMode, DragNone);
  EXPECT_TRUE(CanvasLeftPress(canvas.view, ScreenX(-250), ScreenY(0), true));  // Ctrl on empty canvas
  EXPECT_FALSE(canvas.lasso);

  EXPECT_FALSE(CanvasLeftPress(canvas.view, ScreenX(-250), ScreenY(0), false));
  ASSERT_TRUE(canvas.lasso);
  EXPECT_TRUE(canvas.lasso->points.empty());
  EXPECT_EQ(canvas.Selection(), (std::vector<bool>{true, true, false, false}));
}

// Pressing picture 1 selects its whole cluster {0, 1, 3} and drops picture 2. The press also
// regroups the pictures, so 0 and 3 share a group.
TEST(CanvasRightPress, SelectsTheClusterUnderThePointerAndStartsAGroupDrag) {
  TestCanvas canvas;
  AddClusters(canvas);
  canvas.Select({2});
  CanvasRightPress(canvas.view, ScreenX(100), ScreenY(100), false);
  EXPECT_EQ(canvas.Selection(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(canvas.dragMode, DragGroups);
  EXPECT_EQ(canvas[0].group, canvas[3].group);  // clustered for the drag
  EXPECT_NE(canvas[0].group, canvas[2].group);
}

// Even over empty canvas the mode becomes DragGroups; only the selection is emptied.
TEST(CanvasRightPress, OnEmptyCanvasClearsTheSelectionAndDragsNothing) {
  TestCanvas canvas;
  AddClusters(canvas);
  canvas.Select({0, 2});
  CanvasRightPress(canvas.view, ScreenX(-250), ScreenY(300), false);
  EXPECT_EQ(canvas.Selection(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(canvas.dragMode, DragGroups);
}

// With Ctrl no drag starts. The cluster added belongs to the first selected picture after the
// toggle, as the cases trace: selecting 2 and then pressing 200,200 adds 3, not the cluster of 0.
TEST(CanvasRightPress, CtrlAddsTheClusterOfTheFirstSelectedPicture) {
  const struct {
    const char* what;
    std::vector<int> before;
    float x, y;
    std::vector<bool> after;
  } cases[] = {
      {"toggled on: its cluster joins", {}, 200, 200, {true, true, false, true}},
      {"the cluster of an earlier selected picture", {2}, 200, 200, {false, false, true, true}},
      {"an earlier cluster joins the toggled one", {1}, -400, 0, {true, true, true, true}},
      {"empty canvas: the first selected one's cluster", {1}, -250, 300, {true, true, false, true}},
      {"toggled off: nothing left", {2}, -400, 0, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    AddClusters(canvas);
    for (int i : c.before) canvas.Select({i});
    CanvasRightPress(canvas.view, ScreenX(c.x), ScreenY(c.y), true);
    EXPECT_EQ(canvas.Selection(), c.after) << c.what;
    EXPECT_EQ(canvas.dragMode, DragNone) << c.what;
  }
}

// 249 ms is a double click and 250 ms is not. A double click resets the stored time to 0, so a
// third release counts as single. Ctrl always yields Single. With the right button held the
// release is ignored and the time kept. Pixel (0, 0) quits unless it completes a double click; (1,
// 0) is an ordinary single release.
TEST(ClassifyLeftRelease, DoubleClicksQuitAndSingleReleases) {
  const struct {
    const char* what;
    uint32_t now, last;
    int x, y;
    bool ctrl, rightHeld;
    LeftRelease result;
    uint32_t lastAfter;
  } cases[] = {
      {"249 ms apart", 10249, 10000, 5, 5, false, false, LeftRelease::DoubleClick, 0},
      {"250 ms apart", 10250, 10000, 5, 5, false, false, LeftRelease::Single, 10250},
      {"with Ctrl", 10100, 10000, 5, 5, true, false, LeftRelease::Single, 10100},
      {"right button held", 10100, 10000, 5, 5, false, true, LeftRelease::Ignored, 10000},
      {"third release after a double click", 10300, 0, 5, 5, false, false, LeftRelease::Single,
       10300},
      {"top-left pixel", 20000, 10000, 0, 0, false, false, LeftRelease::Quit, 20000},
      {"top-left pixel completing a double click", 10100, 10000, 0, 0, false, false,
       LeftRelease::DoubleClick, 0},
      {"next to the corner", 20000, 10000, 1, 0, false, false, LeftRelease::Single, 20000},
  };
  // The last release time is passed by reference and updated in place, so each case starts from
  // its own copy.
  for (const auto& c : cases) {
    uint32_t last = c.last;
    EXPECT_EQ(ClassifyLeftRelease(c.now, last, c.x, c.y, c.ctrl, c.rightHeld), c.result) << c.what;
    EXPECT_EQ(last, c.lastAfter) << c.what;
  }
}

/*
 * Tests of the lasso. The outline's containment follows the even-odd rule, its extremes and
 * usability are checked, and pointer points are taken only past a squared distance. FinishLasso is
 * then checked on the canvas and in the viewer. The Outline helper feeds points to AddPoint in the
 * order given. The FinishLasso tests build a TestCanvas, give it an empty Lasso with make_unique,
 * and then extend it through ExtendLasso, which takes screen positions. There the tests add (512,
 * 384) to each canvas coordinate.
 */
#include "canvas/Lasso.h"

#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "canvas/LassoSelection.h"
#include "runtime/RedrawFlags.h"

namespace {

// Builds the outline from the points in order; the edge from the last point back to the first
// closes it.
Lasso Outline(std::initializer_list<CanvasPoint> points) {
  Lasso lasso;
  for (const CanvasPoint& p : points) lasso.AddPoint(p.x, p.y);
  return lasso;
}

}  // namespace

// In the bow tie, (90, 50) and (10, 50) lie in its two triangles and (50, 10) lies between them.
// The doubled square crosses every ray twice, so its inside counts as outside.
TEST(Lasso, ContainsByTheEvenOddRule) {
  const Lasso square = Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  // A bow tie crossing itself at (50, 50), and a square drawn twice round.
  const Lasso bowTie = Outline({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
  const Lasso twice = Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {100, 0},
                               {100, 100}, {0, 100}});
  const struct {
    const Lasso& lasso;
    float x, y;
    bool inside;
  } cases[] = {
      {square, 50, 50, true},   {square, 150, 50, false}, {square, -1, 50, false},
      {square, 50, -1, false},  {square, 99, 99, true},   {bowTie, 90, 50, true},
      {bowTie, 10, 50, true},   {bowTie, 50, 10, false},  {twice, 50, 50, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lasso.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  // Zero or one point encloses nothing, not even the point itself.
  EXPECT_FALSE(Outline({}).Contains(0, 0));
  EXPECT_FALSE(Outline({{0, 0}}).Contains(0, 0));
}

TEST(Lasso, ExtremesAndUsability) {
  const Lasso none;
  // With no points the extremes keep their starting values, 1e37 for minima and -1e37 for maxima.
  EXPECT_EQ(none.MinX(), 1e37f);
  EXPECT_EQ(none.MaxY(), -1e37f);
  EXPECT_FALSE(none.IsUsable());
  const Lasso two = Outline({{3, -4}, {-5, 6}});
  EXPECT_TRUE(two.IsUsable());
  EXPECT_EQ(two.MinX(), -5);
  EXPECT_EQ(two.MaxX(), 3);
  EXPECT_EQ(two.MinY(), -4);
  EXPECT_EQ(two.MaxY(), 6);
}

// Pointer positions are whole pixels, so no two of them lie 129 squared
// apart: 128 is the last sum refused and 130 the first taken.
TEST(Lasso, PointsAreTakenBeyondASquaredDistanceOf128) {
  // Squared sums: 8,8 and -8,8 give 128 and 11,2 gives 125, all refused; 9,7 and -11,-3 give 130,
  // taken; 0,11 gives 121, refused; 0,-12 gives 144, taken.
  const struct {
    int dx, dy;
    bool due;
  } cases[] = {{8, 8, false},   {-8, 8, false}, {11, 2, false}, {9, 7, true},
               {-11, -3, true}, {0, 11, false}, {0, -12, true}, {0, 0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(LassoPointDue(100, 100, 100 + c.dx, 100 + c.dy), c.due) << c.dx << "," << c.dy;
}

// Without toggle the selection becomes the inside pictures, here only 0. With toggle the inside
// ones flip, so 0 goes off and 2 stays on.
TEST(FinishLasso, SelectsOrFlipsThePicturesWhoseCentresLieInside) {
  for (bool toggle : {false, true}) {
    TestCanvas canvas;
    canvas.Add(0, 0);
    canvas.Add(130, 0);  // its thumbnail overlaps the outline, its centre does not
    canvas.Add(500, 0);
    canvas.Select({0, 2});
    canvas.lasso = std::make_unique<Lasso>();
    for (auto [x, y] : {std::pair{-100, -100}, {100, -100}, {100, 100}, {-100, 100}})
      ExtendLasso(canvas.view, x + 512.0f, y + 384.0f);
    // The corners lie 200 apart, far past the threshold, so each one is kept.
    EXPECT_EQ(canvas.lasso->points.size(), 4u);
    canvas.redrawFlags = 0;
    EXPECT_TRUE(FinishLasso(canvas.view, toggle));
    EXPECT_EQ(canvas.Selection(), toggle ? (std::vector<bool>{false, false, true})
                                         : (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(canvas.lasso);
    EXPECT_EQ(canvas.redrawFlags, RedrawRestartBlink | RedrawFrame);
  }
}

// An outline with no points selects nothing, so the old selection is cleared.
TEST(FinishLasso, AClickWithoutMovingClearsTheSelection) {
  TestCanvas canvas;
  canvas.Add(0, 0);
  canvas.Select({0});
  canvas.lasso = std::make_unique<Lasso>();
  FinishLasso(canvas.view, false);
  EXPECT_EQ(canvas.Selection(), std::vector<bool>{false});
}

// The box is 500 by 400 on a 1000 by 800 screen, half of each side, so the zoom goes from 1.5 to
// 3. The box centre (250, 200) scaled by that ratio of 2 matches the pan targets -500 and -400. In
// the viewer FinishLasso returns false.
TEST(FinishLasso, InTheViewerABoxHalfTheScreenDoublesTheZoomOnItsCentre) {
  TestCanvas canvas(1000, 800);
  canvas.view.viewMode = 1;
  canvas.viewerZoom.target = 1.5f;
  canvas.lasso = std::make_unique<Lasso>();
  // Viewer coordinates: pixels from the picture's centre at the current zoom.
  for (auto [x, y] : {std::pair{0, 0}, {500, 0}, {500, 400}, {0, 400}})
    ExtendLasso(canvas.view, x + 500.0f, y + 400.0f);
  EXPECT_FALSE(FinishLasso(canvas.view, false));
  EXPECT_FLOAT_EQ(canvas.viewerZoom.target, 3.0f);
  EXPECT_FLOAT_EQ(canvas.viewerPan.targetX, -500);
  EXPECT_FLOAT_EQ(canvas.viewerPan.targetY, -400);
  EXPECT_FALSE(canvas.lasso);
}

// One point, or two on one spot, span no extent, so zoom, pan and redraw flags all stay unchanged.
TEST(FinishLasso, InTheViewerAnOutlineWithoutExtentChangesNothing) {
  TestCanvas canvas;
  canvas.view.viewMode = 1;
  for (int points : {1, 2}) {
    canvas.lasso = std::make_unique<Lasso>();
    for (int i = 0; i < points; ++i) canvas.lasso->AddPoint(20, 30);
    canvas.redrawFlags = 0;
    FinishLasso(canvas.view, false);
    EXPECT_EQ(canvas.viewerZoom.target, 1.0f);
    EXPECT_EQ(canvas.viewerPan.targetX, 0);
    EXPECT_EQ(canvas.redrawFlags, 0);
  }
}

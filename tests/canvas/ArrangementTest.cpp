/*
 * Tests ArrangeImages and the auto-order drop in EndDrag on a windowless TestCanvas, where one
 * thumb is 100 canvas units. It checks grid and spiral placements around the centre of the
 * members' box, and which pictures count as members. It also checks that the camera and zoom reset
 * at once when everything is arranged, and how a running drag ends. ScopedSpiral turns the runtime
 * spiral flag on for a single test.
 */
#include "canvas/Arrangement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CanvasFixture.h"
#include "canvas/DragMode.h"
#include "canvas/Dragging.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"

namespace {

class ScopedSpiral {
 public:
  ScopedSpiral() { g_runtime.UseSpiral = 1; }
  // Resets the flag to 0 rather than to its earlier value, so every test assumes the flag starts
  // off.
  ~ScopedSpiral() { g_runtime.UseSpiral = 0; }
};

// Members spread so that the centre of their box is (1000, 500).
void AddAroundCentre(TestCanvas& canvas, int count) {
  // Odd indexes go to x 700 and even ones to 1300; indexes divisible by 3 go to y 800, the rest to
  // 200. Any count of two or more therefore spans 700..1300 by 200..800.
  for (int i = 0; i < count; ++i)
    canvas.Add(i % 2 ? 700.0f : 1300.0f, i % 3 ? 200.0f : 800.0f);
  // A lone member would sit at (1300, 800), so it is put on the centre directly.
  if (count == 1) canvas[0].position = CanvasPoint{1000, 500};
}

}  // namespace

// In these cases both axes start columns × 50 before the centre. For 7 members, sqrt(7) + 0.5 =
// 3.15 gives three columns, so the grid starts at 1000 − 150 = 850 and 500 − 150 = 350.
TEST(ArrangeImages, GridPositions) {
  const struct {
    int members;
    std::vector<std::pair<float, float>> places;
  } cases[] = {
      // One member: moved by half a thumb on both axes.
      {1, {{950, 450}}},
      // sqrt(3) + 0.5 = 2.23: two columns, start one thumb up and left.
      {3, {{900, 400}, {1000, 400}, {900, 500}}},
      // Two columns, three rows: the third row lies below the old centre.
      {6, {{900, 400}, {1000, 400}, {900, 500}, {1000, 500}, {900, 600}, {1000, 600}}},
      {7, {{850, 350}, {950, 350}, {1050, 350}, {850, 450}, {950, 450}, {1050, 450}, {850, 550}}},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    AddAroundCentre(canvas, c.members);
    ArrangeImages(canvas.view, -1);
    for (int i = 0; i < c.members; ++i) {
      EXPECT_EQ(canvas[i].position.x, c.places[i].first) << c.members << " #" << i;
      EXPECT_EQ(canvas[i].position.y, c.places[i].second) << c.members << " #" << i;
      // Arranging also makes each new position the member's home.
      EXPECT_EQ(canvas[i].home.x, canvas[i].position.x);
      EXPECT_EQ(canvas[i].home.y, canvas[i].position.y);
    }
    // No drag was running before, and none is left behind.
    EXPECT_EQ(canvas.dragMode, DragNone);
  }
}

TEST(ArrangeImages, SpiralWindsOutOneThumbAtATime) {
  ScopedSpiral spiral;
  TestCanvas canvas;
  AddAroundCentre(canvas, 4);
  ArrangeImages(canvas.view, -1);
  // The first member on the centre, the second one thumb to its right, then
  // turning by about 1.595 rad and 1.128 rad.
  EXPECT_EQ(canvas[0].position.x, 1000);
  EXPECT_EQ(canvas[0].position.y, 500);
  EXPECT_EQ(canvas[1].position.x, 1100);
  EXPECT_EQ(canvas[1].position.y, 500);
  const double headings[] = {0, 1.5952, 1.5952 + 1.1280};
  for (int i = 1; i < 4; ++i) {
    const double dx = canvas[i].position.x - canvas[i - 1].position.x;
    const double dy = canvas[i].position.y - canvas[i - 1].position.y;
    // Each step is one thumb long and points along the cumulative heading listed, within 1e-4 rad.
    EXPECT_NEAR(std::hypot(dx, dy), 100, 1e-3) << i;
    EXPECT_NEAR(std::atan2(dy, dx), headings[i - 1], 1e-4) << i;
  }
}

TEST(ArrangeImages, OneMemberStaysPutOnTheSpiral) {
  ScopedSpiral spiral;
  TestCanvas canvas;
  canvas.Add(33, 44);
  ArrangeImages(canvas.view, -1);
  // On the spiral a single member stays where it was, whereas the grid shifts it half a thumb up
  // and left.
  EXPECT_EQ(canvas[0].position.x, 33);
  EXPECT_EQ(canvas[0].position.y, 44);
}

TEST(ArrangeImages, MembersAreTheSelectedPicturesOfTheGroupAsked) {
  TestCanvas canvas;
  canvas.Add(0, 0).group = 1;
  canvas.Add(500, 0).group = 2;
  canvas.Add(2000, 0).group = 2;
  canvas.Select({0, 2});
  canvas.camera.currentX = 77;
  ArrangeImages(canvas.view, 2);  // only picture 2
  // Picture 1 is in group 2 but not selected, so only picture 2 counts; it moves half a thumb,
  // from 2000 to 1950.
  EXPECT_EQ(canvas[2].position.x, 1950);
  EXPECT_EQ(canvas[0].position.x, 0);
  EXPECT_EQ(canvas[1].position.x, 500);
  EXPECT_EQ(canvas.camera.currentX, 77);  // a selection: the camera stays

  ArrangeImages(canvas.view, 1);  // picture 0, selected and of group 1
  // Picture 0 alone is arranged: 0 − 50 = −50.
  EXPECT_EQ(canvas[0].position.x, -50);
}

TEST(ArrangeImages, NoMemberMovesNothingButTheDragAndFlagsStillRun) {
  TestCanvas canvas;
  canvas.Add(10, 20).group = 1;
  canvas.Add(300, 20).group = 2;
  canvas.Select({0});
  canvas[1].home = CanvasPoint{-9, -9};
  // Group 2 holds no selected picture, yet the call still returns DragMoveImages, the drag it
  // began and ended.
  EXPECT_EQ(ArrangeImages(canvas.view, 2), DragMoveImages);
  EXPECT_EQ(canvas[0].position.x, 10);
  EXPECT_EQ(canvas[1].home.x, 300);  // the move drag's end made targets home
  EXPECT_EQ(canvas.redrawFlags, RedrawRelaxLayout | RedrawFrame);
  EXPECT_EQ(canvas.dragMode, DragNone);
  // With nothing moved, the layout is not marked as changed.
  EXPECT_FALSE(canvas.layoutChanged);
}

TEST(ArrangeImages, ArrangingEverythingZoomsAtOnceAlsoInAnEmptyView) {
  TestCanvas empty;
  empty.camera.currentX = empty.camera.targetX = 50;
  empty.canvasZoom.current = 0.5f;
  ArrangeImages(empty.view, -1);
  // An empty view resets both the current and target camera to the origin and the zoom to 1.
  EXPECT_EQ(empty.camera.currentX, 0);
  EXPECT_EQ(empty.canvasZoom.current, 1.0f);

  TestCanvas canvas;
  AddAroundCentre(canvas, 3);
  ArrangeImages(canvas.view, -1);
  EXPECT_EQ(canvas.camera.currentX, -950);  // box 800..1100 by 300..600
  EXPECT_EQ(canvas.camera.currentY, -450);
}

TEST(ArrangeImages, EndsATagRowDragWithoutDropping) {
  TestCanvas canvas;
  canvas.Add(0, 0);
  canvas.dragMode = DragTagRow + 3;
  // The return keeps the full tag-row mode, offset included.
  EXPECT_EQ(ArrangeImages(canvas.view, -1), DragTagRow + 3);
  EXPECT_EQ(canvas.dragMode, DragNone);
}

TEST(EndDrag, WithAutoOrderADroppedPictureJoinsTheClusterItTouchesAndOthersGiveWay) {
  for (int autoOrder : {0, 1}) {
    ScopedSettings setting({{AutoOrder, autoOrder}});
    TestCanvas canvas;
    canvas.Add(0, 0);
    canvas.Add(100, 100);
    // Only picture 2 is selected, so the move drag carries it alone.
    canvas.Add(1000, 1000).selected = true;
    canvas.Add(420, 200);
    BeginDrag(canvas.view, DragMoveImages);
    Image& dropped = canvas[2];
    dropped.position = dropped.drawPosition = CanvasPoint{200, 200};  // beside picture 1
    EXPECT_EQ(EndDrag(canvas.view), DragMoveImages);
    EXPECT_EQ(canvas.dragMode, DragNone);
    EXPECT_EQ(dropped.position.x, 200);
    // Distance from the drop point to picture 3, which starts 220 away at (420, 200).
    const float apart = std::hypot(canvas[3].position.x - 200, canvas[3].position.y - 200);
    if (autoOrder) {
      // With AutoOrder, the dropped picture takes the group of pictures 0 and 1 beside it, and
      // picture 3 is pushed more than 277 away.
      EXPECT_EQ(std::vector<int>({canvas[0].group, canvas[1].group, dropped.group, canvas[3].group}),
                std::vector<int>({0, 0, 0, 3}));
      EXPECT_GT(apart, 277);
    } else {
      // Without AutoOrder nothing else moves, and the drop point becomes the dropped picture's
      // home.
      EXPECT_FLOAT_EQ(apart, 220);
      EXPECT_EQ(dropped.home.x, 200);
    }
  }
}

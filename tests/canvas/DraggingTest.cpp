/*
 * Tests the drag functions on a windowless TestCanvas. It covers panning the canvas and dragging
 * pictures, which mode BeginDrag keeps and when it refuses, and what EndDrag returns and finishes.
 * It also checks marking a drop target and panning a picture in the viewer within its overflow.
 */
#include "canvas/Dragging.h"

#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "canvas/DragMode.h"
#include "runtime/RedrawFlags.h"

TEST(DragCanvas, PanningMovesTheCameraAtOnceByTheMotionOverTheZoom) {
  for (bool locked : {false, true}) {
    TestCanvas canvas;
    canvas.view.lockPositions = locked;
    canvas.canvasZoom.current = 4;
    canvas.camera.targetX = 10;
    // The motion is divided by the current zoom 4: 40 / 4 = 10 added to the target 10 gives 20,
    // and −20 / 4 = −5. The current values jump to the target, locked or not.
    EXPECT_TRUE(DragCanvas(canvas.view, 40, -20, true));
    EXPECT_EQ(canvas.camera.targetX, 20);
    EXPECT_EQ(canvas.camera.currentX, 20);
    EXPECT_EQ(canvas.camera.targetY, -5);
    EXPECT_EQ(canvas.camera.currentY, -5);
    EXPECT_EQ(canvas.redrawFlags, RedrawFrame);
  }
}

TEST(DragCanvas, TheSelectedPicturesFollowInAMoveOrGroupDrag) {
  const struct {
    const char* what;
    int mode;
    bool locked;
    bool moved;
  } cases[] = {
      {"move drag", DragMoveImages, false, true},
      {"group drag", DragGroups, false, true},
      {"no drag", DragNone, false, false},
      {"tag-row drag", DragTagRow, false, false},
      {"positions locked", DragMoveImages, true, false},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.dragMode = c.mode;
    canvas.view.lockPositions = c.locked;
    canvas.canvasZoom.current = 0.5f;
    canvas.Add(0, 0).selected = true;
    canvas.Add(300, 0);
    EXPECT_EQ(DragCanvas(canvas.view, 10, 5, false), c.moved) << c.what;
    // At zoom 0.5, 10 / 0.5 = 20 and 5 / 0.5 = 10, applied to both the target and the drawn
    // position.
    EXPECT_EQ(canvas[0].position.x, c.moved ? 20 : 0) << c.what;
    EXPECT_EQ(canvas[0].drawPosition.y, c.moved ? 10 : 0) << c.what;
    // Unselected picture 1 never moves.
    EXPECT_EQ(canvas[1].position.x, 300) << c.what;
    EXPECT_EQ(canvas.redrawFlags, c.moved ? RedrawRelaxLayout | RedrawFrame : 0) << c.what;
    EXPECT_EQ(canvas.layoutChanged, c.moved) << c.what;
  }
}

TEST(DragCanvas, AMoveDragWithNothingSelectedStillMarksTheLayout) {
  TestCanvas canvas;
  canvas.Add(0, 0);
  canvas.dragMode = DragMoveImages;
  // Returns false because nothing moved, yet the move-drag mode alone marks the layout as changed.
  EXPECT_FALSE(DragCanvas(canvas.view, 10, 5, false));
  EXPECT_TRUE(canvas.layoutChanged);
}

TEST(BeginDrag, TheFirstModeLastsAndAFocusedListSetsNone) {
  TestCanvas canvas;
  canvas.Add(0, 0).home = CanvasPoint{9, 9};
  canvas.view.listFocus = 1;
  // With a list focused, no mode is set and false is returned, but homes are still taken and the
  // hover is cleared.
  EXPECT_FALSE(BeginDrag(canvas.view, DragMoveImages));
  EXPECT_EQ(canvas.dragMode, DragNone);
  EXPECT_EQ(canvas[0].home.x, 0);  // homes are taken all the same
  EXPECT_EQ(canvas.hoverImage, -1);
  EXPECT_EQ(canvas.hoverHoldTime, -1);

  canvas.view.listFocus = 0;
  BeginDrag(canvas.view, DragGroups);
  EXPECT_EQ(canvas.dragMode, DragGroups);
  // The group drag assigns clusters, and the lone picture gets group 0.
  EXPECT_EQ(canvas[0].group, 0);  // clustered
  canvas[0].group = 8;
  BeginDrag(canvas.view, DragMoveImages);
  // A second BeginDrag during a drag keeps the first mode and does not recluster.
  EXPECT_EQ(canvas.dragMode, DragGroups);
  EXPECT_EQ(canvas[0].group, 8);
}

TEST(BeginDrag, AGroupDragInTheViewerAsksForTheFilmStripWhereItSetsTheMode) {
  TestCanvas canvas;
  canvas.Add(0, 0).group = 8;
  canvas.view.viewMode = 1;
  canvas.view.listFocus = 2;
  // In the viewer, a focused list makes the group drag fail.
  EXPECT_FALSE(BeginDrag(canvas.view, DragGroups));
  EXPECT_EQ(canvas.dragMode, DragNone);
  canvas.view.listFocus = 0;
  EXPECT_TRUE(BeginDrag(canvas.view, DragGroups));
  EXPECT_EQ(canvas.dragMode, DragGroups);
  // In the viewer, the existing group 8 is kept rather than reclustered.
  EXPECT_EQ(canvas[0].group, 8);
  // A group drag is already running, so another one returns false.
  EXPECT_FALSE(BeginDrag(canvas.view, DragGroups));
}

TEST(EndDrag, AnswersTheModeItEnded) {
  const struct {
    int mode;
    bool homesTaken;
  } cases[] = {{DragNone, false},     {DragMoveImages, true},     {DragGroups, true},
               {DragTagRow + 65537, false}, {DragTagRowRight + 2, false}, {DragScrollLeftList, false}};
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.Add(5, 6).home = CanvasPoint{0, 0};
    canvas.dragMode = c.mode;
    // EndDrag returns the full mode, tag-row offsets included, and clears it in every case; only
    // move and group drags take homes.
    EXPECT_EQ(EndDrag(canvas.view), c.mode);
    EXPECT_EQ(canvas.dragMode, DragNone);
    EXPECT_EQ(canvas[0].home.x, c.homesTaken ? 5 : 0) << c.mode;
  }
  // Tag-row modes carry an offset; right tag-row drags also count as tag-row drags, and
  // scroll-list drags do not.
  EXPECT_TRUE(IsTagRowDrag(DragTagRowRight + 2));
  EXPECT_TRUE(IsRightTagRowDrag(DragTagRowRight + 2));
  EXPECT_FALSE(IsRightTagRowDrag(DragTagRow + 65537));
  EXPECT_FALSE(IsTagRowDrag(DragScrollRightList));
}

TEST(MarkDropTarget, MarksThePictureUnderTheRowOrItsClusterForTheRightButton) {
  const struct {
    const char* what;
    float x;
    bool rightButton;
    std::vector<bool> after;
  } cases[] = {
      {"left button: that picture", 100, false, {false, true, false}},
      {"right button: its cluster", 100, true, {true, true, false}},
      {"empty canvas: nothing", -250, true, {false, false, false}},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.Add(0, 0);
    canvas.Add(100, 100);
    canvas.Add(-400, 0);
    canvas.Select({2});
    // Screen = canvas + (512, 384). At canvas x 100 the point hits picture 1, and at x −250 it is
    // more than 50 from every picture.
    MarkDropTarget(canvas.view, c.x + 512, 100 + 384, c.rightButton);
    // The left button marks only the hit picture, and the right button marks its cluster. The
    // earlier selection of picture 2 is cleared in each case.
    EXPECT_EQ(canvas.Selection(), c.after) << c.what;
    // A redraw is asked for even when nothing was hit.
    EXPECT_EQ(canvas.redrawFlags, RedrawRestartBlink | RedrawFrame);
  }
}

TEST(PanViewer, APictureIsPannedOnlyWithinItsOverflow) {
  const struct {
    float fittedWidth, fittedHeight;
    float dx, dy;
    float x, y;
  } cases[] = {
      {800, 600, 50, 50, 0, 0},         // fits the 1024 x 768 screen
      {2024, 768, 300, -40, 300, 0},    // 500 of overflow on each side
      {2024, 1768, 900, -900, 500, -500},
      {2024, 1768, -900, 900, -500, 500},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.view.viewMode = 1;
    // Overflow per side is (fitted size − screen size) / 2, so (2024 − 1024) / 2 = 500 and a pan
    // of 900 is clamped to 500. A picture that fits gets no pan.
    PanViewer(canvas.view, c.dx, c.dy, c.fittedWidth, c.fittedHeight);
    EXPECT_EQ(canvas.viewerPan.targetX, c.x);
    EXPECT_EQ(canvas.viewerPan.targetY, c.y);
    // A frame is asked for even when the pan stays 0.
    EXPECT_EQ(canvas.redrawFlags, RedrawFrame);
  }
}

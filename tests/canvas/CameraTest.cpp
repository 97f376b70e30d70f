/*
 * Tests the camera functions on a windowless TestCanvas. It covers fitting the view to pictures,
 * keeping one picture on screen, wheel zoom on the canvas and in the viewer, fitting the viewer
 * zoom to a loaded picture, and mapping screen points to canvas points. The expected numbers rest
 * on a 100-pixel thumbnail and on screen = (canvas + camera) × zoom + half the screen size.
 */
#include "canvas/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CanvasFixture.h"
#include "runtime/RedrawFlags.h"

TEST(ZoomToFit, EmptyViewFitsTheOriginAtZoomOne) {
  TestCanvas canvas;
  // Current and target both start away from the origin, so the test can see both reset.
  canvas.camera.targetX = canvas.camera.currentX = 300;
  canvas.canvasZoom.target = canvas.canvasZoom.current = 0.2f;
  ZoomToFit(canvas.view, false, false);
  EXPECT_EQ(canvas.camera.targetX, 0);
  EXPECT_EQ(canvas.camera.targetY, 0);
  EXPECT_EQ(canvas.camera.currentX, 0);
  EXPECT_EQ(canvas.canvasZoom.target, 1.0f);
  EXPECT_EQ(canvas.canvasZoom.current, 1.0f);
  // The fit is not animated here, so the current values are set directly and only a frame is asked
  // for.
  EXPECT_EQ(canvas.redrawFlags, RedrawFrame);
}

TEST(ZoomToFit, OnePictureOn1024x768IsShownAtZoomOne) {
  TestCanvas canvas(1024, 768);
  canvas.Add(40, -70);
  ZoomToFit(canvas.view, true, false);
  EXPECT_EQ(canvas.canvasZoom.target, 1.0f);  // min(1.0, 384 / 100)
  // The camera is the negated picture position, which puts (40, −70) on the screen centre.
  EXPECT_EQ(canvas.camera.targetX, -40);
  EXPECT_EQ(canvas.camera.targetY, 70);
  // Animated: the current values are left to the smoothing.
  EXPECT_EQ(canvas.camera.currentX, 0);
}

TEST(ZoomToFit, SpreadPicturesTakeTheLargestHalfExtent) {
  TestCanvas canvas(1024, 768);
  canvas.Add(-1000, 0);
  canvas.Add(1000, 200);
  ZoomToFit(canvas.view, false, false);
  // Box -1100..1100 by -100..300: centre (0, 100), half extent 1100.
  EXPECT_FLOAT_EQ(canvas.canvasZoom.target, 384.0f / 1100);
  EXPECT_EQ(canvas.camera.targetX, 0);
  EXPECT_EQ(canvas.camera.targetY, -100);
}

TEST(ZoomToFit, ShowSelectedFitsTheSelectionOrEverythingWhenNoneIsSelected) {
  TestCanvas canvas;
  canvas.Add(0, 0);
  canvas.Add(5000, 0);
  ZoomToFit(canvas.view, false, true);
  // With nothing selected, the box of both pictures is fitted; its centre is at 2500.
  EXPECT_EQ(canvas.camera.targetX, -2500);
  canvas.Select({1});
  ZoomToFit(canvas.view, false, true);
  // Only picture 1, at 5000, is fitted, and the zoom stays capped at 1.
  EXPECT_EQ(canvas.camera.targetX, -5000);
  EXPECT_EQ(canvas.canvasZoom.target, 1.0f);
}

TEST(KeepVisible, MovesTheCameraOneThumbAwayFromEachEdgeItNears) {
  // 1024 x 768, zoom 1, camera at the origin, ThumbSize 100: half sizes 512
  // and 384, a thumbnail's half 50.
  const struct {
    float x, y;
    float dx, dy;
  } cases[] = {
      {-462, 0, 100, 0},      // left edge
      {-461, 0, 0, 0},        // just inside
      {462, 0, -100, 0},      // right edge
      {0, -334, 0, 100},      // top
      {0, 334, 0, -100},      // bottom
      {0, 333, 0, 0},         // just inside
      {-500, -380, 100, 100}, // top-left corner
      {500, -380, -100, 100}, // top-right
      {-500, 380, 100, -100}, // bottom-left
      {500, 380, -100, -100}, // bottom-right
  };
  // The edge test is inclusive. At x = −462 the thumbnail's left side reaches −512, the screen's
  // left edge, so the camera moves; at −461 it does not.
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.Add(c.x, c.y);
    canvas.camera.targetX = 7;
    KeepVisible(canvas.view, 0);
    EXPECT_EQ(canvas.camera.targetX, 7 + c.dx) << c.x << "," << c.y;
    EXPECT_EQ(canvas.camera.targetY, c.dy) << c.x << "," << c.y;
    EXPECT_EQ(canvas.camera.currentX, 0);
    // A redraw is asked for only when the target moved.
    EXPECT_EQ(canvas.redrawFlags, c.dx == 0 && c.dy == 0 ? 0 : RedrawRestartBlink | RedrawFrame);
  }
}

TEST(KeepVisible, LeftEdgeWinsInAWindowNarrowerThanAThumbnail) {
  TestCanvas canvas(80, 768);
  canvas.Add(0, 0);
  KeepVisible(canvas.view, 0);
  // On an 80-pixel-wide screen, both sides are in reach because the half width 40 is under 50; the
  // +100 left-edge shift is the result.
  EXPECT_EQ(canvas.camera.targetX, 100);
  EXPECT_EQ(canvas.camera.targetY, 0);
}

TEST(KeepVisible, FollowsTheCurrentZoomAndCamera) {
  TestCanvas canvas;
  canvas.Add(200, 0);
  canvas.canvasZoom.current = 2;  // 400 pixels right of the centre: 450 < 512
  KeepVisible(canvas.view, 0);
  EXPECT_EQ(canvas.redrawFlags, 0);
  canvas.camera.currentX = 40;  // now 480 + 50 >= 512
  KeepVisible(canvas.view, 0);
  // The check uses the current zoom and camera, but the move is applied to the target, which was
  // still 0: 0 − 100 = −100.
  EXPECT_EQ(canvas.camera.targetX, -100);
}

TEST(WheelZoom, TwoNotchesInAndTwoOutRestoreTheTarget) {
  TestCanvas canvas;
  canvas.canvasZoom.target = 0.7f;
  // Two notches in and two out by the same factor bring the target back to 0.7, within float
  // tolerance.
  for (int direction : {1, 1, -1, -1}) WheelZoom(canvas.view, direction, 100, 100);
  EXPECT_FLOAT_EQ(canvas.canvasZoom.target, 0.7f);
  EXPECT_EQ(canvas.camera.targetX, 0);  // NavigateWhileZooming is off
  EXPECT_EQ(canvas.redrawFlags, RedrawFrame);
}

TEST(WheelZoom, NavigatingMovesTheCameraHalfwayToThePointerOnlyWhenZoomingIn) {
  ScopedSettings navigate({{NavigateWhileZooming, 1}});
  TestCanvas canvas(1000, 800);
  canvas.canvasZoom.current = 2;
  canvas.camera.currentX = 10;
  canvas.camera.currentY = -20;
  // Pointer 200 right and 100 down of the centre: canvas point (90, 70).
  WheelZoom(canvas.view, 1, 700, 500);
  // The pointer's canvas point is 200 / 2 − 10 = 90 and 100 / 2 + 20 = 70, dividing by the current
  // zoom 2. The new target is half of camera minus that point: (10 − 90) × 0.5 = −40.
  EXPECT_FLOAT_EQ(canvas.camera.targetX, (10 - 90) * 0.5f);
  EXPECT_FLOAT_EQ(canvas.camera.targetY, (-20 - 70) * 0.5f);
  // One notch in multiplies the target zoom, still 1, by 1.25.
  EXPECT_FLOAT_EQ(canvas.canvasZoom.target, 1.25f);
  canvas.camera.targetX = canvas.camera.targetY = 3;
  WheelZoom(canvas.view, -1, 0, 0);
  // Zooming out leaves the camera target alone.
  EXPECT_EQ(canvas.camera.targetX, 3);
  EXPECT_FLOAT_EQ(canvas.canvasZoom.target, 1.0f);
}

TEST(WheelZoom, TheZoomTargetStaysWithinItsBounds) {
  TestCanvas canvas;
  for (int i = 0; i < 200; ++i) WheelZoom(canvas.view, 1, 0, 0);
  // The target is clamped at each bound rather than overshooting it.
  EXPECT_EQ(canvas.canvasZoom.target, MaxCanvasZoom);
  for (int i = 0; i < 400; ++i) WheelZoom(canvas.view, -1, 0, 0);
  EXPECT_EQ(canvas.canvasZoom.target, MinCanvasZoom);
}

// Key repeat on zoom-out for a long while, the frames stepping between, and
// then Home: the camera is finite and the pictures are on the screen.
TEST(WheelZoom, HoldingZoomOutThenFittingLeavesAFiniteCameraShowingThePictures) {
  TestCanvas canvas(1024, 768);
  canvas.Add(-300, 0);
  canvas.Add(900, 450);
  // After each notch, one smoothing step of zoom and camera runs, as the frames would.
  for (int i = 0; i < 1000; ++i) {
    WheelZoom(canvas.view, -1, 0, 0);
    canvas.canvasZoom.Step();
    canvas.camera.Step();
  }
  // Even after 1000 notches, the smoothed zoom has not fallen below the minimum.
  EXPECT_GE(canvas.canvasZoom.current, MinCanvasZoom);
  ZoomToFit(canvas.view, true, false);
  // Steps until both settle, capped at 2000 frames. The bitwise | makes both Step calls run on
  // every frame.
  for (int frame = 0; frame < 2000 && (canvas.canvasZoom.Step() | canvas.camera.Step()); ++frame) {
  }
  ASSERT_TRUE(std::isfinite(canvas.canvasZoom.current));
  ASSERT_TRUE(std::isfinite(canvas.camera.currentX));
  ASSERT_TRUE(std::isfinite(canvas.camera.currentY));
  for (const Image* image : canvas.images) {
    // Screen position with (512, 384) as the screen centre.
    const float sx = (image->position.x + canvas.camera.currentX) * canvas.canvasZoom.current + 512;
    const float sy = (image->position.y + canvas.camera.currentY) * canvas.canvasZoom.current + 384;
    EXPECT_GT(sx, 0);
    EXPECT_LT(sx, 1024);
    EXPECT_GT(sy, 0);
    EXPECT_LT(sy, 768);
  }
}

TEST(WheelZoom, ViewerZoomRescalesThePanUnlessTheOldZoomIsZero) {
  TestCanvas canvas;
  canvas.view.viewMode = 1;
  canvas.viewerZoom.target = 2;
  canvas.viewerPan.targetX = 100;
  canvas.viewerPan.targetY = -40;
  WheelZoom(canvas.view, -1, 0, 0);
  // Zooming out in the viewer multiplies the zoom by 0.8, and the pan scales with it: 100 becomes
  // 80 and −40 becomes −32.
  EXPECT_FLOAT_EQ(canvas.viewerZoom.target, 1.6f);
  EXPECT_FLOAT_EQ(canvas.viewerPan.targetX, 80);
  EXPECT_FLOAT_EQ(canvas.viewerPan.targetY, -32);
  EXPECT_EQ(canvas.canvasZoom.target, 1.0f);  // the canvas zoom is not touched

  canvas.viewerZoom.target = 0;  // nothing loaded yet
  WheelZoom(canvas.view, 1, 0, 0);
  // A zero viewer zoom stays 0, and the pan is not rescaled.
  EXPECT_EQ(canvas.viewerZoom.target, 0);
  EXPECT_FLOAT_EQ(canvas.viewerPan.targetX, 80);
}

TEST(FitViewerZoom, OnTheCanvasSetsZoomOneWithoutAFrame) {
  TestCanvas canvas;
  canvas.canvasZoom.target = 0.3f;
  // On the canvas, the zoom target resets to 1 and no redraw is asked for.
  FitViewerZoom(canvas.view, nullptr, false);
  EXPECT_EQ(canvas.canvasZoom.target, 1.0f);
  EXPECT_EQ(canvas.redrawFlags, 0);
}

TEST(FitViewerZoom, ThePictureFillsItsLongerSideInPicturePixels) {
  TestCanvas canvas(1000, 800);
  canvas.view.viewMode = 1;
  Image& shown = canvas.Add(0, 0);
  canvas.viewerPan.targetX = 30;
  FitViewerZoom(canvas.view, &shown, true);
  EXPECT_EQ(canvas.viewerZoom.target, 0);  // nothing loaded
  EXPECT_EQ(canvas.viewerZoom.current, 0);
  // With no loaded size the zoom stays 0, but the pan is still reset.
  EXPECT_EQ(canvas.viewerPan.targetX, 0);

  shown.loadedWidth = 500;  // a 2000 x 1000 picture loaded at a quarter
  shown.loadedHeight = 250;
  shown.knownWidth = 2000;
  shown.loadScale = 4.0f / 2000;
  FitViewerZoom(canvas.view, &shown, false);
  // Wider than high: the box side is the screen width; 1000 x z = 2000 / 4.
  EXPECT_FLOAT_EQ(canvas.viewerZoom.target, (2000.0f / 500) / (1000 * shown.loadScale));
  // With the last argument false, the current zoom is left at 0.
  EXPECT_EQ(canvas.viewerZoom.current, 0);
  shown.RotateBy(90);  // turned upright: the screen height counts
  FitViewerZoom(canvas.view, &shown, false);
  // Upright, the screen height counts: 4 / (800 × 0.002) = 2.5.
  EXPECT_FLOAT_EQ(canvas.viewerZoom.target, (2000.0f / 500) / (800 * shown.loadScale));
}

TEST(ScreenToWorld, CanvasAndViewerMappings) {
  TestCanvas canvas(1001, 801);  // integer halves 500 and 400
  canvas.canvasZoom.current = 2;
  canvas.camera.currentX = 10;
  canvas.camera.currentY = 20;
  float x = 700, y = 300;
  ScreenToWorld(canvas.view, x, y);
  // Canvas mapping: (700 − 500) / 2 − 10 = 90 and (300 − 400) / 2 − 20 = −70.
  EXPECT_FLOAT_EQ(x, 200 / 2.0f - 10);
  EXPECT_FLOAT_EQ(y, -100 / 2.0f - 20);
  canvas.view.viewMode = 1;
  canvas.viewerPan.currentX = 15;
  x = 700, y = 300;
  ScreenToWorld(canvas.view, x, y);
  // In viewer mode the canvas zoom 2 and camera are not applied: x = 200 − 15 = 185 and y = −100.
  EXPECT_FLOAT_EQ(x, 185);
  EXPECT_FLOAT_EQ(y, -100);
}

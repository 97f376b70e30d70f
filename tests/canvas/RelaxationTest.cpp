/*
 * Tests of the pushing that keeps pictures apart. Pairs closer than the thumbnail size less eight
 * are pushed to that distance. Which side gives way depends on the selection during a move drag,
 * and whole groups move otherwise. RelaxLayout is checked for its group-drag spacing, for the
 * lock, picture-count and spread limits, for neighbouring cells of 800 and for the spring-back
 * after a drag. PushOnce builds the GroupMembers from the canvas images and runs one PushApart
 * over all pairs, returning the number of pushes.
 */
#include "canvas/Relaxation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CanvasFixture.h"
#include "canvas/DragMode.h"
#include "settings/Settings.h"

namespace {

// Straight-line distance between the two positions.
float Distance(const Image& a, const Image& b) {
  return std::hypot(b.position.x - a.position.x, b.position.y - a.position.y);
}

// The same image list is passed both as the movers and as the obstacles, so every pair is
// considered.
int PushOnce(TestCanvas& canvas) {
  const GroupMembers groups(canvas.images);
  return PushApart(canvas.view, groups, canvas.images, canvas.images);
}

}  // namespace

// With thumbs of 100 the target is 92. At 91 each group gives way 0.5, and at 10 each gives way
// 41. With thumbs of 8 the target is 0, so no pair is ever pushed, coincident ones included.
TEST(PushApart, PicturesCloserThanAThumbLessEightArePushedToThatDistance) {
  const struct {
    int thumbSize;
    float apart;
    int pushes;
    float after;
  } cases[] = {
      {100, 91, 1, 92}, {100, 92, 0, 92}, {100, 10, 1, 92}, {8, 0.5f, 0, 0.5f}, {8, 0, 0, 0},
  };
  for (const auto& c : cases) {
    ScopedThumbSize thumb(c.thumbSize);
    TestCanvas canvas;
    canvas.Add(0, 0).group = 1;
    canvas.Add(c.apart, 0).group = 2;
    EXPECT_EQ(PushOnce(canvas), c.pushes) << c.apart;
    EXPECT_FLOAT_EQ(Distance(canvas[0], canvas[1]), c.after) << c.apart;
    // Each group gave way by half the shortfall, and jumped there.
    EXPECT_FLOAT_EQ(canvas[0].position.x, -(c.after - c.apart) / 2);
    // drawPosition equals position, so the push is shown at once rather than animated.
    EXPECT_EQ(canvas[1].drawPosition.x, canvas[1].position.x);
  }
}

// Coincident pictures have no direction, so the push takes two draws of the view's generator, each
// Next() % 128 - 64, and splits that vector half each way.
TEST(PushApart, PicturesOnOnePointSeparateByTwoDrawsOfTheGenerator) {
  TestCanvas canvas;
  canvas.random.Seed(99);
  PseudoRandom expected(99);
  const float vx = static_cast<float>(expected.Next() % 128 - 64);
  const float vy = static_cast<float>(expected.Next() % 128 - 64);
  canvas.Add(10, 10).group = 1;
  canvas.Add(10, 10).group = 2;
  EXPECT_EQ(PushOnce(canvas), 1);
  EXPECT_FLOAT_EQ(canvas[0].position.x, 10 - vx / 2);
  EXPECT_FLOAT_EQ(canvas[0].position.y, 10 - vy / 2);
  EXPECT_FLOAT_EQ(canvas[1].position.x, 10 + vx / 2);
  EXPECT_FLOAT_EQ(canvas[1].position.y, 10 + vy / 2);
  // Later sweeps push them on to the full distance.
  RelaxLayout(canvas.view, 50);
  // One push only starts them apart; fifty sweeps bring them to 92.
  EXPECT_NEAR(Distance(canvas[0], canvas[1]), 92, 0.01);
}

// From 0 and 50 the shortfall is 42. A selected picture holds still and the other takes all 42;
// with neither selected each moves 21.
TEST(PushApart, MoveDragRules) {
  const struct {
    const char* what;
    bool aSelected, bSelected;
    float ax, bx;  // after, from a at 0 and b at 50
  } cases[] = {
      {"a selected: b moves the whole way", true, false, 0, 92},
      {"b selected: a moves the whole way", false, true, -42, 50},
      {"both selected: the second of the pair moves", true, true, 0, 92},
      {"neither: half each", false, false, -21, 71},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    canvas.dragMode = DragMoveImages;
    canvas.Add(0, 0).selected = c.aSelected;
    canvas.Add(50, 0).selected = c.bSelected;
    PushOnce(canvas);
    EXPECT_FLOAT_EQ(canvas[0].position.x, c.ax) << c.what;
    EXPECT_FLOAT_EQ(canvas[1].position.x, c.bx) << c.what;
  }
}

// Picture 0 is selected, so group 1 holds still and all of group 2 moves the 42. That carries
// picture 3 from 500 to 542 although it touches nothing.
TEST(PushApart, GroupRulesMoveWholeGroups) {
  TestCanvas canvas;
  canvas.Add(0, 0).group = 1;
  canvas.Add(50, 0).group = 2;
  canvas.Add(-500, 0).group = 1;  // far from everything, moves with its group
  canvas.Add(500, 0).group = 2;
  canvas.Select({0});
  EXPECT_EQ(PushOnce(canvas), 1);
  EXPECT_FLOAT_EQ(canvas[0].position.x, 0);
  EXPECT_FLOAT_EQ(canvas[1].position.x, 92);
  EXPECT_FLOAT_EQ(canvas[2].position.x, -500);
  EXPECT_FLOAT_EQ(canvas[3].position.x, 542);
}

// During a group drag the spacing between groups is 92 divided by the square root of
// GroupDistanceFactor. Pictures of one group keep their overlap of 30.
TEST(RelaxLayout, GroupDragKeepsGroupsAboutThreeThumbsApart) {
  TestCanvas canvas;
  canvas.dragMode = DragGroups;
  canvas.Add(0, 0).group = 1;
  canvas.Add(100, 0).group = 2;
  canvas.Add(130, 0).group = 2;  // one group, overlapping, never pushed apart
  EXPECT_EQ(RelaxLayout(canvas.view, 5), 0);
  EXPECT_NEAR(Distance(canvas[0], canvas[1]), 92 / std::sqrt(GroupDistanceFactor), 0.05);
  EXPECT_FLOAT_EQ(Distance(canvas[1], canvas[2]), 30);
}

// Locked positions, or more pictures than the limit of 2, relax nothing. With cells of 800, a
// spread of 254 × 800 + 799 fits 255 cells and still runs, giving 1. A spread of 255 × 800 reaches
// a 256th cell and gives 0.
TEST(RelaxLayout, RelaxesNothingWhenLockedTooLargeOrTooSpread) {
  const struct {
    const char* what;
    bool locked;
    int limit;
    float spread;
    int result;
  } cases[] = {
      {"locked", true, 500, 0, 0},
      {"more pictures than FancyBrowserLimit", false, 2, 0, 0},
      {"255 cells", false, 500, 254 * 800.0f + 799, 1},
      {"256 cells", false, 500, 255 * 800.0f, 0},
  };
  for (const auto& c : cases) {
    ScopedSettings limit({{FancyBrowserLimit, c.limit}});
    TestCanvas canvas;
    canvas.view.lockPositions = c.locked;
    canvas.Add(0, 0).group = 1;
    canvas.Add(0, 0).group = 1;  // one group: pushed for ever
    canvas.Add(c.spread, 0).group = 2;
    EXPECT_EQ(RelaxLayout(canvas.view, 3), c.result) << c.what;
  }
}

// Two overlapping pictures of one group are never pushed, so every sweep still finds them and
// returns 1. In two different groups they separate to 92 and the result drops to 0.
TEST(RelaxLayout, TwoOverlappingPicturesOfOneGroupRunEverySweep) {
  TestCanvas canvas;
  canvas.Add(0, 0).group = 4;
  canvas.Add(30, 0).group = 4;
  EXPECT_EQ(RelaxLayout(canvas.view, 5), 1);
  EXPECT_FLOAT_EQ(Distance(canvas[0], canvas[1]), 30);
  canvas[1].group = 5;
  EXPECT_EQ(RelaxLayout(canvas.view, 5), 0);
  EXPECT_NEAR(Distance(canvas[0], canvas[1]), 92, 0.01);
}

// Pictures at 799 and (850, 50) fall in neighbouring cells on both axes and are still pushed to
// 92. Picture 0 is far from both and stays where it is.
TEST(RelaxLayout, NeighbouringCellsArePushedToo) {
  TestCanvas canvas;
  canvas.Add(0, 0).group = 1;
  canvas.Add(799, 0).group = 2;
  canvas.Add(850, 50).group = 3;  // the next cell on both axes
  RelaxLayout(canvas.view, 10);
  EXPECT_NEAR(Distance(canvas[1], canvas[2]), 92, 0.01);
  EXPECT_EQ(canvas[0].position.x, 0);
}

// While picture 0 overlaps the dragged selection it is pushed to -42. Once the drag moves on to
// 400, both its position and its drawn position return to 0.
TEST(RelaxLayout, PicturesPushedAsideDuringADragSpringBack) {
  TestCanvas canvas;
  canvas.dragMode = DragMoveImages;
  canvas.Add(0, 0);
  Image& dragged = canvas.Add(1000, 0);
  dragged.selected = true;
  dragged.position = dragged.drawPosition = CanvasPoint{50, 0};
  RelaxLayout(canvas.view, 5);
  EXPECT_FLOAT_EQ(canvas[0].position.x, -42);
  EXPECT_FLOAT_EQ(dragged.position.x, 50);
  dragged.position = dragged.drawPosition = CanvasPoint{400, 0};
  RelaxLayout(canvas.view, 5);
  EXPECT_EQ(canvas[0].position.x, 0);
  EXPECT_EQ(canvas[0].drawPosition.x, 0);
}

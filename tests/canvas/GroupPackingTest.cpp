// Packing the groups of a view: the placement of the boxes, and the whole
// arrangement over pictures detached from the library, compared with the
// same work done as written, every group through ArrangeImages and every
// look-up a scan of the view.

#include "canvas/GroupPacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "canvas/Arrangement.h"
#include "canvas/Camera.h"
#include "canvas/DragMode.h"
#include "canvas/Grouping.h"
#include "canvas/Selection.h"
#include "canvas/SortKeys.h"
#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "support/ScopedSettings.h"

namespace {

constexpr float P = 300;  // three thumbnails of 100

struct Place {
  float x, y;
  bool operator==(const Place& other) const { return x == other.x && y == other.y; }
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << "(" << place.x << ", " << place.y << ")";
}

std::vector<Place> Pack(const std::vector<GroupBox>& boxes, int width, int height) {
  std::vector<Place> places;
  for (const CanvasPoint& point : PackGroupBoxes(boxes, width, height, P)) places.push_back({point.x, point.y});
  return places;
}

std::vector<Image*> ScanMembers(const CanvasView& view, int group) {
  std::vector<Image*> members;
  for (Image* image : view.images)
    if (image->group == group) members.push_back(image);
  return members;
}

void CentreOnCameraTarget(CanvasView& view) {
  if (view.images.empty()) return;
  float minX = view.images[0]->position.x, maxX = minX, minY = view.images[0]->position.y, maxY = minY;
  for (const Image* image : view.images) {
    minX = std::min(minX, image->position.x);
    maxX = std::max(maxX, image->position.x);
    minY = std::min(minY, image->position.y);
    maxY = std::max(maxY, image->position.y);
  }
  const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
  for (Image* image : view.images) {
    image->position.x = image->position.x - cx - view.state.camera.targetX;
    image->position.y = image->position.y - cy - view.state.camera.targetY;
    image->home = image->position;
  }
}

// The packing step by step as the arrangement is specified.
void ArrangeGroupsByScans(CanvasView& view, int sortKey, int level, bool regroup) {
  SaveSelection(view);
  if (regroup) AssignGroups(view.images, sortKey, level);
  if (sortKey == SortProximity) FindClusters(view);
  for (Image* image : view.images) image->selected = false;
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  std::vector<GroupBox> boxes;
  for (size_t i = 0; i < view.images.size(); ++i) {
    const int group = view.images[i]->group;
    if (group == -1 || std::any_of(boxes.begin(), boxes.end(), [&](const GroupBox& b) { return b.group == group; }))
      continue;
    ArrangeImages(view, group);
    view.state.layoutChanged = true;
    const std::vector<Image*> members = ScanMembers(view, group);
    GroupBox box;
    box.group = group;
    float minX = members.empty() ? 0 : members[0]->position.x, maxX = minX;
    float minY = members.empty() ? 0 : members[0]->position.y, maxY = minY;
    for (const Image* image : members) {
      minX = std::min(minX, image->position.x);
      maxX = std::max(maxX, image->position.x);
      minY = std::min(minY, image->position.y);
      maxY = std::max(maxY, image->position.y);
    }
    box.width = maxX - minX;
    box.height = maxY - minY;
    boxes.push_back(box);
  }
  const std::vector<CanvasPoint> places = PackGroupBoxes(boxes, view.screenWidth, view.screenHeight, P);
  for (size_t k = 0; k < boxes.size(); ++k) MoveGroupTo(ScanMembers(view, boxes[k].group), places[k].x, places[k].y);
  CentreOnCameraTarget(view);
  ZoomToFit(view, true, false);
  RestoreSelection(view, false);
}

// Pictures in time clusters of varied sizes (some too small, so that the
// leftover group forms), strewn over the canvas; some selected, some homes
// away from their targets.
void AddStrewnClusters(TestCanvas& canvas) {
  PseudoRandom random(5);
  int time = 0;
  for (int i = 0; i < 70; ++i) {
    time += random.Next() % 5 == 0 ? 1000 : 30;
    Image& image = canvas.Add(static_cast<float>(random.Next() % 3000), static_cast<float>(random.Next() % 2000));
    image.modified = time;
    image.selected = random.Next() % 4 == 0;
    if (random.Next() % 3 == 0) image.home = CanvasPoint{0, 0};
  }
}

void ExpectSameOutcome(const TestCanvas& a, const TestCanvas& b, const std::string& what) {
  for (size_t i = 0; i < a.images.size(); ++i) {
    const Image& x = *a.images[i];
    const Image& y = *b.images[i];
    ASSERT_EQ(x.position.x, y.position.x) << what << " #" << i;
    ASSERT_EQ(x.position.y, y.position.y) << what << " #" << i;
    ASSERT_EQ(x.home.x, y.home.x) << what << " #" << i;
    ASSERT_EQ(x.home.y, y.home.y) << what << " #" << i;
    ASSERT_EQ(x.group, y.group) << what << " #" << i;
  }
  EXPECT_EQ(a.Selection(), b.Selection()) << what;
  EXPECT_EQ(a.dragMode, b.dragMode) << what;
  EXPECT_EQ(a.hoverImage, b.hoverImage) << what;
  EXPECT_EQ(a.redrawFlags, b.redrawFlags) << what;
  EXPECT_EQ(a.layoutChanged, b.layoutChanged) << what;
  EXPECT_EQ(a.camera.targetX, b.camera.targetX) << what;
  EXPECT_EQ(a.camera.targetY, b.camera.targetY) << what;
  EXPECT_EQ(a.canvasZoom.target, b.canvasZoom.target) << what;
}

// A group of `count` pictures about (x, y).
void AddGroup(TestCanvas& canvas, int group, int count, float x, float y) {
  for (int i = 0; i < count; ++i) canvas.Add(x + 37.0f * i, y - 11.0f * i).group = group;
}

}  // namespace

TEST(PackGroupBoxes, ColumnsAndRowsGrowTowardTheScreensProportions) {
  const float s = 400;  // each box takes s by s with its padding
  const GroupBox square{0, s - P, s - P};
  GroupBox tall = square;
  tall.height = 900;
  const struct {
    const char* what;
    std::vector<GroupBox> boxes;
    int width, height;
    std::vector<Place> places;
  } cases[] = {
      {"five squares, landscape", {square, square, square, square, square}, 1600, 900,
       {{s, 0}, {0, s}, {s, s}, {2 * s, 0}, {0, 0}}},
      {"one box", {square}, 1600, 900, {{0, 0}}},
      {"two squares, landscape: side by side", {square, square}, 1600, 900, {{s, 0}, {0, 0}}},
      {"two squares, portrait: one above the other", {square, square}, 900, 1600, {{0, s}, {0, 0}}},
      // The tall box does not fit the first column; a row then takes it.
      {"a tall box waits", {tall, square, square}, 1600, 900, {{0, s}, {s, 0}, {0, 0}}},
      // The last box left, with nothing placed in the column yet: placed anyway.
      {"a tall box last", {tall, square}, 1600, 900, {{s, 0}, {0, 0}}},
      {"no box", {}, 1600, 900, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Pack(c.boxes, c.width, c.height), c.places) << c.what;
}

TEST(ArrangeGroups, ASingleGroupIsArrangedAndCentredOnTheCameraTarget) {
  ScopedThumbSize thumbs(100);
  TestCanvas canvas;
  AddGroup(canvas, 4, 4, 5000, 5000);
  canvas.camera.targetX = -1000;
  canvas.camera.targetY = -500;
  EXPECT_EQ(ArrangeGroups(canvas.view, SortByOriginalOrder, 0, false), DragNone);
  const float expected[][2] = {{950, 450}, {1050, 450}, {950, 550}, {1050, 550}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(canvas[i].position.x, expected[i][0]) << i;
    EXPECT_EQ(canvas[i].position.y, expected[i][1]) << i;
    EXPECT_EQ(canvas[i].home.x, expected[i][0]) << i;
  }
  EXPECT_TRUE(canvas.layoutChanged);
  EXPECT_EQ(canvas.redrawFlags, RedrawRelaxLayout | RedrawRestartBlink | RedrawFrame);
  EXPECT_EQ(canvas.dragMode, DragNone);
}

// Pictures of no group are arranged by no group; the centring moves them
// with the rest. The selection comes back, and did not limit the groups.
TEST(ArrangeGroups, UngroupedPicturesMoveOnlyWithTheCentringAndTheSelectionComesBack) {
  ScopedThumbSize thumbs(100);
  TestCanvas canvas(1600, 900);
  AddGroup(canvas, 7, 3, 0, 0);
  canvas.Add(-2000, -3000).group = -1;
  AddGroup(canvas, 9, 3, 800, 800);
  canvas.Select({1, 3});
  ArrangeGroups(canvas.view, SortByOriginalOrder, 0, false);
  EXPECT_EQ(canvas.Selection(), (std::vector<bool>{false, true, false, true, false, false, false}));
  // Group 9, the last box, at (0, 0); group 7 in a column at x = 100 + 300.
  // The box of everything is (-2000, -3000) to (500, 100): its centre moves
  // to the camera target, (0, 0).
  const float expected[][2] = {{1150, 1450}, {1250, 1450}, {1150, 1550}, {-1250, -1550},
                               {750, 1450},  {850, 1450},  {750, 1550}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(canvas[i].position.x, expected[i][0]) << i;
    EXPECT_EQ(canvas[i].position.y, expected[i][1]) << i;
  }
}

TEST(ArrangeGroups, AnEmptyViewStillZoomsAndRestores) {
  TestCanvas canvas;
  canvas.camera.targetX = canvas.camera.currentX = 30;
  canvas.canvasZoom.target = 0.25f;
  canvas.selectionSnapshot = {true, true};
  ArrangeGroups(canvas.view, SortByName, 0, true);
  EXPECT_EQ(canvas.camera.targetX, 0);
  EXPECT_EQ(canvas.canvasZoom.target, 1.0f);
  EXPECT_EQ(canvas.camera.currentX, 30);  // animated: the camera has not moved yet
  EXPECT_TRUE(canvas.selectionSnapshot.empty());
  EXPECT_FALSE(canvas.layoutChanged);
  EXPECT_EQ(canvas.redrawFlags, RedrawRestartBlink | RedrawFrame);
}

// With AutoOrder, the end of the first group's arrangement re-clusters the
// view: the group ids afterwards are proximity clusters', the index of each
// cluster's first picture, and the second group's id 1 is gone.
TEST(ArrangeGroups, WithAutoOrderTheFirstArrangementReclusters) {
  ScopedSettings settings({{AutoOrder, 1}});
  ScopedThumbSize thumbs(100);
  TestCanvas canvas;
  AddGroup(canvas, 0, 3, 0, 0);
  AddGroup(canvas, 1, 3, 5000, 0);
  ArrangeGroups(canvas.view, SortByOriginalOrder, 0, false);
  for (int i = 0; i < 6; ++i) {
    const int group = canvas[i].group;
    ASSERT_TRUE(group >= 0 && group < 6) << i;
    EXPECT_EQ(canvas[group].group, group) << i;  // a cluster's first picture's index
    EXPECT_NE(group, 1) << i;
  }
}

// The same outcome, picture for picture, as every group arranged alone and
// every group found by a scan of the view, with AutoOrder off and on, on the
// canvas and in the viewer, and with a drag under way.
TEST(ArrangeGroups, DoesWhatArrangingEachGroupAloneDoes) {
  for (int autoOrder : {0, 1}) {
    for (int viewMode : {0, 1}) {
      for (int underWay : {int(DragNone), int(DragMoveImages), int(DragTagRow + 2)}) {
        ScopedSettings settings({{AutoOrder, autoOrder}});
        const std::string what = "AutoOrder " + std::to_string(autoOrder) + ", view mode " +
                                 std::to_string(viewMode) + ", drag " + std::to_string(underWay);
        TestCanvas indexed(1280, 1024), scanned(1280, 1024);
        for (TestCanvas* canvas : {&indexed, &scanned}) {
          AddStrewnClusters(*canvas);
          canvas->view.viewMode = viewMode;
          canvas->dragMode = underWay;
        }
        EXPECT_EQ(ArrangeGroups(indexed.view, SortByTime, 0, true), underWay) << what;
        ArrangeGroupsByScans(scanned.view, SortByTime, 0, true);
        ExpectSameOutcome(indexed, scanned, what);
      }
    }
  }
}

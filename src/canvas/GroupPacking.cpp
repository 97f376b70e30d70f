#include "canvas/GroupPacking.h"

#include <algorithm>
#include <unordered_set>

#include "canvas/Arrangement.h"
#include "canvas/Camera.h"
#include "canvas/DragMode.h"
#include "canvas/Dragging.h"
#include "canvas/Grouping.h"
#include "canvas/Relaxation.h"
#include "canvas/Selection.h"
#include "canvas/SortKeys.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"

std::vector<CanvasPoint> PackGroupBoxes(const std::vector<GroupBox>& boxes, int screenWidth,
                                        int screenHeight, float padding) {
  std::vector<CanvasPoint> places(boxes.size());
  if (boxes.empty()) return places;
  const GroupBox& start = boxes.back();
  float packedWidth = start.width + padding, packedHeight = start.height + padding;
  std::vector<size_t> remaining;
  for (size_t k = 0; k + 1 < boxes.size(); ++k) remaining.push_back(k);
  const float screenRatio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  while (!remaining.empty()) {
    const bool column = packedHeight != 0 && screenRatio >= packedWidth / packedHeight;
    const float room = column ? packedHeight : packedWidth;
    float along = 0, across = 0;
    bool placed = false;
    std::vector<size_t> left;
    for (size_t k = 0; k < remaining.size(); ++k) {
      const GroupBox& box = boxes[remaining[k]];
      const float length = column ? box.height : box.width;
      const float breadth = column ? box.width : box.height;
      const bool forced = !placed && k + 1 == remaining.size();
      if (along + padding + length > room && !forced) {
        left.push_back(remaining[k]);
        continue;
      }
      places[remaining[k]] = column ? CanvasPoint{packedWidth, along} : CanvasPoint{along, packedHeight};
      along += padding + length;
      across = std::max(across, padding + breadth);
      placed = true;
    }
    remaining.swap(left);
    if (column) {
      packedHeight = std::max(packedHeight, along);
      packedWidth += across;
    } else {
      packedWidth = std::max(packedWidth, along);
      packedHeight += across;
    }
  }
  return places;
}

namespace {

// The box of the pictures' positions; all zero for none.
struct Bounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

Bounds BoundsOf(const std::vector<Image*>& pictures) {
  Bounds b;
  if (pictures.empty()) return b;
  b.minX = b.maxX = pictures[0]->position.x;
  b.minY = b.maxY = pictures[0]->position.y;
  for (const Image* image : pictures) {
    b.minX = std::min(b.minX, image->position.x);
    b.maxX = std::max(b.maxX, image->position.x);
    b.minY = std::min(b.minY, image->position.y);
    b.maxY = std::max(b.maxY, image->position.y);
  }
  return b;
}

}  // namespace

void MoveGroupTo(const std::vector<Image*>& members, float x, float y) {
  const Bounds b = BoundsOf(members);
  for (Image* image : members) {
    image->position = CanvasPoint{x + image->position.x - b.minX, y + image->position.y - b.minY};
    image->home = image->position;
  }
}

namespace {

GroupBox Measure(int group, const std::vector<Image*>& members) {
  const Bounds b = BoundsOf(members);
  GroupBox box;
  box.group = group;
  box.width = b.maxX - b.minX;
  box.height = b.maxY - b.minY;
  return box;
}

// Each group in the order its first picture comes, arranged as
// ArrangeImages(group) would with nothing selected: inside a move drag whose
// end makes the new places home positions. Between two such arrangements
// only the group arranged moves, and it is placed home, so one drag can wrap
// them all: the passes over the whole view that begin and end each drag are
// made once. A drag under way ends with the first group, as it would there;
// with AutoOrder each drag ends on its own, since its end re-clusters the
// view, and the ids read from then on are those of the new clusters.
int ArrangeEachGroup(CanvasView& view, GroupMembers& members, std::vector<GroupBox>& boxes) {
  const int underWay = view.state.dragMode;
  const bool endEach = g_settings.GetInt(AutoOrder) != 0;
  std::unordered_set<int> boxed;
  bool wrapping = false;
  int previous = -1;
  for (size_t i = 0; i < view.images.size(); ++i) {
    // The pictures of a group mostly follow each other: only a change of
    // group asks the set.
    const int group = view.images[i]->group;
    if (group == previous) continue;
    previous = group;
    if (group == -1 || !boxed.insert(group).second) continue;
    if (!wrapping && view.state.dragMode == DragNone) {
      BeginDrag(view, DragMoveImages);
      wrapping = true;
    }
    LayOutAroundCentre(members.Find(group));
    if (!wrapping || endEach) {
      if (EndReclusters(EndDrag(view))) members = GroupMembers(view.images);
      wrapping = false;
    }
    view.state.layoutChanged = true;
    boxes.push_back(Measure(group, members.Find(group)));
  }
  if (wrapping) EndDrag(view);
  if (boxes.empty()) return DragNone;
  view.state.redrawFlags |= RedrawRelaxLayout | RedrawFrame;
  return underWay;
}

// Shifts everything so that the centre of the layout's box lands on the
// canvas point the camera is moving to.
void CentreOnCameraTarget(CanvasView& view) {
  const Bounds b = BoundsOf(view.images);
  const float dx = (b.minX + b.maxX) * 0.5f + view.state.camera.targetX;
  const float dy = (b.minY + b.maxY) * 0.5f + view.state.camera.targetY;
  for (Image* image : view.images) {
    image->position = CanvasPoint{image->position.x - dx, image->position.y - dy};
    image->home = image->position;
  }
}

}  // namespace

int ArrangeGroups(CanvasView& view, int sortKey, int level, bool regroup) {
  SaveSelection(view);
  if (regroup) AssignGroups(view.images, sortKey, level);
  if (sortKey == SortProximity) FindClusters(view);
  // Arrangements take whole groups only while nothing is selected.
  for (Image* image : view.images) image->selected = false;
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  GroupMembers members(view.images);
  std::vector<GroupBox> boxes;
  const int ended = ArrangeEachGroup(view, members, boxes);
  const float padding = 3.0f * static_cast<float>(g_runtime.ThumbSize);
  const std::vector<CanvasPoint> places = PackGroupBoxes(boxes, view.screenWidth, view.screenHeight, padding);
  for (size_t k = 0; k < boxes.size(); ++k) MoveGroupTo(members.Find(boxes[k].group), places[k].x, places[k].y);
  CentreOnCameraTarget(view);
  ZoomToFit(view, true, false);
  RestoreSelection(view, false);
  return ended;
}

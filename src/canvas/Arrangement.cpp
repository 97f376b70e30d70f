/*
 * Lays pictures out afresh and groups them into proximity clusters. ArrangeImages picks the
 * members and wraps LayOutAroundCentre in a move drag so the new places become homes.
 * LayOutAroundCentre centres a grid or a spiral on the box the members stood in. FindClusters
 * resets homes and groups, then floods a cluster from each picture not yet in one.
 */
#include "canvas/Arrangement.h"

#include <algorithm>
#include <cmath>

#include "canvas/Camera.h"
#include "canvas/DragMode.h"
#include "canvas/Dragging.h"
#include "canvas/NearestIndex.h"
#include "canvas/Selection.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"

namespace {

constexpr double Pi = 3.141592653589793;

void PlaceAt(Image& image, float x, float y) {
  image.position = CanvasPoint{x, y};
  image.home = image.position;
}

// Row by row, one ThumbSize apart; the start is offset from the centre by the
// same amount on both axes, whatever the number of rows.
void LayGrid(const std::vector<Image*>& members, float cx, float cy, float t) {
  // Columns are the rounded square root of the count: 10 members give 3.16 + 0.5, so 3 columns and
  // 4 rows. An empty list takes 1.
  const int cols = members.empty() ? 1 : static_cast<int>(std::sqrt(members.size()) + 0.5);
  const float x0 = cx - 0.5f * t * cols, y0 = cy - 0.5f * t * cols;
  float x = x0, y = y0;
  int k = 0;
  for (Image* image : members) {
    PlaceAt(*image, x, y);
    if (++k < cols) {
      x += t;
    } else {
      y += t;
      x = x0;
      k = 0;
    }
  }
}

// A chain from the centre, each member one ThumbSize on from the last, turning
// by a step that shrinks as the spiral grows.
void LaySpiral(const std::vector<Image*>& members, float cx, float cy, float t) {
  float x = cx, y = cy;
  double angle = 0;
  int k = 0;
  for (Image* image : members) {
    PlaceAt(*image, x, y);
    ++k;
    // The first picture sits at the centre, and the second lies one ThumbSize to the right, since
    // angle is still 0 here.
    x = static_cast<float>(x + std::cos(angle) * t);
    y = static_cast<float>(y + std::sin(angle) * t);
    // k = 1 turns by 0.9·sqrt(π) ≈ 1.6 radians and k = 100 by about 0.16, so the chain straightens
    // as it winds out.
    angle += 0.9 * std::sqrt(Pi / k);
  }
}

}  // namespace

void LayOutAroundCentre(const std::vector<Image*>& members) {
  float cx = 0, cy = 0;
  if (!members.empty()) {
    const auto [minX, maxX] = std::minmax_element(members.begin(), members.end(),
        [](const Image* a, const Image* b) { return a->position.x < b->position.x; });
    const auto [minY, maxY] = std::minmax_element(members.begin(), members.end(),
        [](const Image* a, const Image* b) { return a->position.y < b->position.y; });
    cx = ((*minX)->position.x + (*maxX)->position.x) * 0.5f;
    cy = ((*minY)->position.y + (*maxY)->position.y) * 0.5f;
  }
  const float t = static_cast<float>(g_runtime.ThumbSize);
  if (g_runtime.UseSpiral == 0)
    LayGrid(members, cx, cy, t);
  else
    LaySpiral(members, cx, cy, t);
}

int ArrangeImages(CanvasView& view, int group) {
  // A move drag starts only when none is under way; otherwise the new places land in the running
  // drag, and EndDrag ends that one.
  if (view.state.dragMode == DragNone) BeginDrag(view, DragMoveImages);
  const bool anySelected = std::any_of(view.images.begin(), view.images.end(),
                                       [](const Image* image) { return image->selected; });
  std::vector<Image*> members;
  for (Image* image : view.images)
    if ((!anySelected || image->selected) && (group == -1 || image->group == group))
      members.push_back(image);
  LayOutAroundCentre(members);
  const int ended = EndDrag(view);
  // Only arranging every picture zooms to fit; a selection or a single group keeps the camera.
  if (!anySelected && group == -1) ZoomToFit(view, false, false);
  view.state.redrawFlags |= RedrawRelaxLayout | RedrawFrame;
  return ended;
}

void FindClusters(CanvasView& view) {
  if (view.images.empty()) return;
  for (Image* image : view.images) {
    // Every group is set back to -1 first, so the loop below starts a cluster only at pictures no
    // earlier flood reached.
    image->home = image->position;
    image->group = -1;
  }
  const NearestIndex nearest(view.images, static_cast<float>(g_runtime.ThumbSize));
  for (size_t i = 0; i < view.images.size(); ++i)
    if (view.images[i]->group == -1)
      FloodGroup(view.images, nearest, static_cast<int>(i), static_cast<int>(i));
}

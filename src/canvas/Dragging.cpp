/*
 * Runs the canvas drag modes on the shared state.dragMode. BeginDrag records home positions or
 * forms clusters, and then sets the mode. DragCanvas and MarkDropTarget act while the mode is set,
 * and PanViewer clamps the viewer's pan. EndDrag clears the mode and re-homes the pictures. After
 * a move with AutoOrder it also re-clusters and relaxes the layout.
 */
#include "canvas/Dragging.h"

#include <algorithm>
#include <cmath>

#include "canvas/Arrangement.h"
#include "canvas/DragMode.h"
#include "canvas/Relaxation.h"
#include "canvas/Selection.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "widgets/SmoothPoint.h"
#include "widgets/SmoothValue.h"

namespace {

// The home of every picture becomes its current position target.
void HomeAtTargets(CanvasView& view) {
  for (Image* image : view.images) image->home = image->position;
}

}  // namespace

bool BeginDrag(CanvasView& view, int kind) {
  view.state.hoverHoldTime = -1;
  view.state.hoverImage = -1;
  // The hover is cleared even when a drag already runs and the request is refused.
  if (view.state.dragMode != DragNone) return false;
  if (kind == DragMoveImages)
    HomeAtTargets(view);
  else if (kind == DragGroups && view.viewMode == 0)
    FindClusters(view);
  // With a side list focused, homes and clusters are still prepared, but no mode is set.
  if (view.listFocus != 0) return false;
  view.state.dragMode = kind;
  // Only the end of this mode closes the strip.
  return kind == DragGroups && view.viewMode != 0;
}

int EndDrag(CanvasView& view) {
  const int ended = view.state.dragMode;
  if (ended == DragNone) return ended;
  view.state.dragMode = DragNone;
  // Tag-row drags skip re-homing; the caller finishes them.
  if (IsTagRowDrag(ended)) return ended;
  if (view.viewMode == 0 && (ended == DragMoveImages || ended == DragGroups)) HomeAtTargets(view);
  if (EndReclusters(ended)) {
    // Clustering and five relaxation steps run under the group-drag mode, and the mode then
    // returns to none.
    view.state.dragMode = DragGroups;
    FindClusters(view);
    RelaxLayout(view, 5);
    view.state.dragMode = DragNone;
  }
  return ended;
}

bool EndReclusters(int endedMode) {
  return endedMode == DragMoveImages && g_settings.GetInt(AutoOrder) != 0;
}

bool DragCanvas(CanvasView& view, float dx, float dy, bool pan) {
  const float zoom = view.state.canvasZoom.current;
  if (pan) {
    // Dividing by the zoom keeps the canvas under the pointer. At zoom 2 a 10-pixel move shifts
    // the camera 5 units. Non-finite results are dropped, but a frame is still asked for.
    const float x = view.state.camera.targetX + dx / zoom, y = view.state.camera.targetY + dy / zoom;
    if (std::isfinite(x) && std::isfinite(y)) {
      view.state.camera.currentX = view.state.camera.targetX = x;
      view.state.camera.currentY = view.state.camera.targetY = y;
    }
    view.state.redrawFlags |= RedrawFrame;
    return true;
  }
  if (view.lockPositions || (view.state.dragMode != DragMoveImages && view.state.dragMode != DragGroups))
    return false;
  bool moved = false;
  for (Image* image : view.images) {
    if (!image->selected) continue;
    image->position.x += dx / zoom;
    image->position.y += dy / zoom;
    image->drawPosition = image->position;
    view.state.redrawFlags |= RedrawRelaxLayout | RedrawFrame;
    moved = true;
  }
  // Set even when no picture was selected and nothing moved.
  view.state.layoutChanged = true;
  return moved;
}

void MarkDropTarget(CanvasView& view, float x, float y, bool rightButton) {
  // Every earlier mark is cleared first, so over empty canvas nothing stays selected.
  for (Image* image : view.images) image->selected = false;
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  const int target = ImageAt(view, x, y);
  if (target < 0) return;
  if (rightButton)
    SelectCluster(view, target);
  else
    view.images[target]->selected = true;
}

void PanViewer(CanvasView& view, float dx, float dy, float fittedWidth, float fittedHeight) {
  // The overflow is half the excess over the screen. A picture 1200 wide fitted on an 800-pixel
  // screen can pan within -200..200.
  const float ox = std::max(0.0f, (fittedWidth - view.screenWidth) * 0.5f);
  const float oy = std::max(0.0f, (fittedHeight - view.screenHeight) * 0.5f);
  view.state.viewerPan.targetX = std::clamp(view.state.viewerPan.targetX + dx, -ox, ox);
  view.state.viewerPan.targetY = std::clamp(view.state.viewerPan.targetY + dy, -oy, oy);
  view.state.redrawFlags |= RedrawFrame;
}

/*
 * Appends converted pointer points while dragging. On release, takes the lasso out of the view
 * state and either selects by drawn positions or, outside the canvas mode, turns its box into
 * viewer zoom and pan targets.
 */
#include "canvas/LassoSelection.h"

#include <algorithm>
#include <limits>

#include "canvas/Camera.h"
#include "canvas/Lasso.h"
#include "runtime/RedrawFlags.h"
#include "widgets/SmoothPoint.h"
#include "widgets/SmoothValue.h"

namespace {

// The zoom at which the outline's bounding box fills the screen; an axis of
// extent 0 leaves the choice to the other.
float FillingZoom(const CanvasView& view, const Lasso& lasso) {
  const float infinite = std::numeric_limits<float>::infinity();
  const float ew = lasso.MaxX() - lasso.MinX(), eh = lasso.MaxY() - lasso.MinY();
  const float zt = view.state.viewerZoom.target;
  const float byWidth = ew != 0 ? zt * view.screenWidth / ew : infinite;
  const float byHeight = eh != 0 ? zt * view.screenHeight / eh : infinite;
  // Example: zoom target 1, screen 800x600 and box 400x100 give 2 by width and 6 by height, so 2.
  return std::min(byWidth, byHeight);
}

void ZoomViewerInto(CanvasView& view, const Lasso& lasso) {
  if (!lasso.IsUsable()) return;
  const float w = FillingZoom(view, lasso);
  // Rejects NaN, zero and negative zooms, and the infinity of a box with no extent.
  if (!(w > 0) || w == std::numeric_limits<float>::infinity()) return;
  const float zt = view.state.viewerZoom.target;
  view.state.redrawFlags |= RedrawFrame;
  // Pan targets are the negated box centre, rescaled from the current target zoom to the new one.
  view.state.viewerPan.targetX = w / zt * -(lasso.MinX() + lasso.MaxX()) / 2;
  view.state.viewerPan.targetY = w / zt * -(lasso.MinY() + lasso.MaxY()) / 2;
  view.state.viewerZoom.target = w;
}

}  // namespace

void ExtendLasso(CanvasView& view, float x, float y) {
  ScreenToWorld(view, x, y);
  view.state.lasso->AddPoint(x, y);
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
}

bool FinishLasso(CanvasView& view, bool toggle) {
  // Moving the lasso out deletes it on return from either branch; it must exist.
  const std::unique_ptr<Lasso> lasso = std::move(view.state.lasso);
  if (view.viewMode != 0) {
    ZoomViewerInto(view, *lasso);
    return false;
  }
  for (Image* image : view.images) {
    const bool inside = lasso->Contains(image->drawPosition.x, image->drawPosition.y);
    image->selected = toggle ? image->selected != inside : inside;
  }
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  return true;
}

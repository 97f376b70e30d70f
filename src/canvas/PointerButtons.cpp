/*
 * Maps canvas button presses onto selection, cluster selection, drags and the start of a lasso.
 * Classifies left releases by the tick of the previous release, which the caller keeps.
 */
#include "canvas/PointerButtons.h"

#include "canvas/DragMode.h"
#include "canvas/Dragging.h"
#include "canvas/Lasso.h"
#include "canvas/Selection.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"

namespace {

// First selected index in list order, -1 when none.
int FirstSelected(const CanvasView& view) {
  for (size_t i = 0; i < view.images.size(); ++i)
    if (view.images[i]->selected) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool CanvasLeftPress(CanvasView& view, float x, float y, bool ctrl) {
  if (ctrl) {
    ClickSelect(view, x, y, true);
    return true;
  }
  if (ImageAt(view, x, y) != -1) {
    ClickSelect(view, x, y, false);
    BeginDrag(view, DragMoveImages);
    return true;
  }
  // An existing lasso is kept; false because the selection changes only when the lasso finishes.
  if (!view.state.lasso) view.state.lasso = std::make_unique<Lasso>();
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  return false;
}

void CanvasRightPress(CanvasView& view, float x, float y, bool ctrl) {
  if (ctrl) {
    ClickSelect(view, x, y, true);
    SaveSelection(view);
    const int s = FirstSelected(view);
    if (s >= 0) SelectCluster(view, s);
    RestoreSelection(view, true);
    return;
  }
  ClickSelect(view, x, y, false);
  const int s = FirstSelected(view);
  if (s >= 0) SelectCluster(view, s);
  BeginDrag(view, DragGroups);
}

LeftRelease ClassifyLeftRelease(uint32_t now, uint32_t& lastRelease, int x, int y, bool ctrl,
                                bool rightHeld) {
  // Unsigned subtraction keeps the gap right across tick wraparound, and Ctrl releases are never
  // double clicks. Example: releases at 1000 then 1200 give 200, at most 249, so a double click.
  if (lastRelease != 0 && now - lastRelease <= DoubleClickTicks && !ctrl) {
    if (rightHeld) return LeftRelease::Ignored;
    lastRelease = 0;
    return LeftRelease::DoubleClick;
  }
  lastRelease = now;
  return x == 0 && y == 0 ? LeftRelease::Quit : LeftRelease::Single;
}

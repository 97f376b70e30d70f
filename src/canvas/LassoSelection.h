#pragma once
// Extending the main screen's lasso and applying it: on the canvas it selects
// (or, with toggle, flips) the pictures whose drawn positions lie inside; in
// the viewer its bounding box becomes the zoomed region.

#include "canvas/CanvasView.h"

// Converts the screen point by the view mode and adds it; a lasso must exist.
void ExtendLasso(CanvasView& view, float x, float y);
// Applies the lasso and deletes it. True when it changed the canvas
// selection, after which the caller rebuilds an open tag list.
bool FinishLasso(CanvasView& view, bool toggle);

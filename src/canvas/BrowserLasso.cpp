#include "canvas/LassoSelection.h"
#include "shell/Browser.h"

void Browser::ExtendLasso(float x, float y) {
  CanvasView view = Canvas();
  ::ExtendLasso(view, x, y);
}

// On the canvas the lasso selects, and an open tag list's "Image" section
// follows.
void Browser::FinishLasso(bool toggle) {
  const bool selects = viewMode == ViewCanvas;
  CanvasView view = Canvas();
  ::FinishLasso(view, toggle);
  if (selects && rightList) BuildTagList(true);
}

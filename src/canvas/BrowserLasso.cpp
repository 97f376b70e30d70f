#include "canvas/LassoSelection.h"
#include "shell/Browser.h"

void Browser::ExtendLasso(float x, float y) {
  CanvasView view = Canvas();
  ::ExtendLasso(view, x, y);
}

void Browser::FinishLasso(bool toggle) {
  CanvasView view = Canvas();
  ::FinishLasso(view, toggle);
}

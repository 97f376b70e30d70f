#include "canvas/Selection.h"
#include "shell/Browser.h"

// The viewer steps through pictures once it opens them; on the canvas the one
// selected picture hands its selection on.
void Browser::StepImage(int delta) {
  if (viewMode != ViewCanvas) return;
  CanvasView view = Canvas();
  StepSelection(view, delta);
}

#include "canvas/Selection.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "views/ViewerSteps.h"
#include "widgets/ListView.h"

// A menu entry takes a double click as it takes a click, and a row of the
// tag list searches the index for its tag; otherwise the viewer gives way to
// the canvas, the picture shown going back to its thumbnail, and on the
// canvas the picture under the pointer opens.
void Browser::DoubleClick(float x, float y) {
  if (mainMenu.Click(x, y)) return;
  if (rightList) {
    const int row = rightList->HitTest(x, y, true);
    if (row >= 0) {
      SearchIndex({u"@" + rightList->GetTextOfId(row)}, false);
      return;
    }
  }
  if (viewMode == ViewViewer) {
    LeaveViewer();
    if (currentImage >= 0 && currentImage < static_cast<int>(images.size())) ReduceToThumbnail(*images[currentImage]);
    canvas.redrawFlags |= RedrawRestartBlink | RedrawFrame;
    return;
  }
  CanvasView view = Canvas();
  const int hit = ImageAt(view, x, y);
  if (hit != -1) OpenImage(hit);
}

void Browser::OpenSelected() {
  if (viewMode != ViewCanvas) {
    DoubleClick(0, 0);
    return;
  }
  for (int i = 0; i < static_cast<int>(images.size()); ++i) {
    if (images[i]->selected) {
      OpenImage(i);
      return;
    }
  }
  if (currentImage != -1) OpenImage(currentImage);
}

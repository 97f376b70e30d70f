#include "canvas/Camera.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "widgets/ListView.h"

void Browser::ZoomToFit(bool animate, bool selectedOnly) {
  CanvasView view = Canvas();
  ::ZoomToFit(view, animate, selectedOnly);
}

void Browser::WheelZoom(int direction) {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  CanvasView view = Canvas();
  ::WheelZoom(view, direction, static_cast<float>(x), static_cast<float>(y));
  // Zooming out in the viewer may leave the picture's edge inside the screen.
  if (viewMode == ViewViewer && direction < 0) Drag(0, 0, false);
}

void Browser::FitViewerZoom(bool jump) {
  if (viewMode == ViewViewer && (currentImage < 0 || currentImage >= static_cast<int>(images.size())))
    return;
  CanvasView view = Canvas();
  ::FitViewerZoom(view, viewMode == ViewViewer ? images[currentImage] : nullptr, jump);
}

// With a list focused, the step scrolls it; while a list is open or the
// message shown, it never reaches the canvas even when no list took it.
void Browser::ScrollStep(int step, bool fromKeys) {
  if (listFocus != 0 && (leftList || rightList || MessageShown())) {
    WheelFocusedList(step);
    return;
  }
  if (fromKeys)
    Navigate(0, -step);
  else
    WheelZoom(-step);
}

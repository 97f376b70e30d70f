/*
 * Turns pictures by a number of degrees: in the viewer only the shown one, on the canvas every
 * selected picture that is not a folder.
 */
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"

void Browser::RotateImages(int degrees) {
  if (viewMode == ViewViewer) {
    // With an out-of-range index nothing turns and no frame is asked for.
    if (currentImage < 0 || currentImage >= static_cast<int>(images.size())) return;
    images[currentImage]->RotateBy(static_cast<float>(degrees));
  } else {
    for (Image* picture : images)
      if (picture->selected && !picture->isFolder) picture->RotateBy(static_cast<float>(degrees));
  }
  canvas.redrawFlags |= RedrawFrame;
}

#include "canvas/Selection.h"
#include "shell/Browser.h"
#include "views/ViewerSteps.h"

// In the viewer the picture left becomes the preloaded "previous" and the one
// beyond the new picture, in the direction of travel, the preloaded "next".
// On the canvas the one selected picture hands its selection on.
void Browser::StepImage(int delta) {
  if (viewMode == ViewCanvas) {
    CanvasView view = Canvas();
    StepSelection(view, delta);
    TagListStale();
    return;
  }
  if (images.empty() || currentImage < 0 || currentImage >= static_cast<int>(images.size())) return;
  const int c = StepEligible(images, currentImage, delta);
  const int beyond = c < 0 ? -1 : StepEligible(images, c, delta);
  // A neighbour that is neither shown nor preloaded after the step goes
  // back to its thumbnail.
  for (int old : {previousImage, nextImage})
    if (old >= 0 && old < static_cast<int>(images.size()) && old != currentImage && old != c && old != beyond)
      ReduceToThumbnail(*images[old]);
  previousImage = currentImage;
  nextImage = beyond;
  OpenImage(c);
}

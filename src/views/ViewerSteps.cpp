/*
 * Picks the next picture for the viewer and turns pictures it leaves back into thumbnails.
 */
#include "views/ViewerSteps.h"

#include <algorithm>

#include "images/Image.h"
#include "util/Exceptions.h"

int StepEligible(const std::vector<Image*>& images, int from, int delta) {
  const int n = static_cast<int>(images.size());
  // With fewer than two selected images, every picture is eligible.
  const bool selectedOnly =
      std::count_if(images.begin(), images.end(), [](const Image* image) { return image->selected; }) >= 2;
  int c = from;
  // At most n steps, so the start itself is checked last and the walk ends.
  for (int step = 0; step < n; ++step) {
    c += delta;
    // Negative steps wrap to the last index and steps past the end wrap to 0.
    if (c < 0) c = n - 1;
    if (c >= n) c = 0;
    const Image& image = *images[c];
    if (!image.isFolder && (!selectedOnly || image.selected)) return c;
  }
  return -1;
}

void ReduceToThumbnail(Image& picture) {
  try {
    // Only CWarningExp is swallowed; other exceptions still reach the caller.
    picture.Reload();
  } catch (const CWarningExp&) {
  }
}

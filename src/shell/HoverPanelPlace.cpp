#include "shell/HoverPanelPlace.h"

#include <algorithm>

namespace {

// The panel's room around and between its title and table, 8 pixels each.
constexpr int kPanelMargins = 24;
// Between a picture and a panel below it; a panel above it leaves more, and
// the test whether a panel fits below counts that larger gap too.
constexpr int kGapBelow = 16;
constexpr int kGapAbove = 40;

}  // namespace

float HoverPanelAspect(int originalWidth, int originalHeight) {
  if (originalWidth <= originalHeight) return 1.0f;
  return static_cast<float>(originalHeight) / static_cast<float>(originalWidth);
}

HoverPanelPlace PlaceHoverPanel(const HoverPanelSizes& sizes) {
  HoverPanelPlace place;
  place.width = std::max(sizes.tableWidth, sizes.titleWidth) + kPanelMargins;
  place.height = sizes.tableHeight + kPanelMargins + sizes.titleHeight;
  place.left = -(place.width / 2);
  const float aspect = HoverPanelAspect(sizes.originalWidth, sizes.originalHeight);
  const float halfPicture = sizes.bigThumbSize * 0.5f * aspect;
  // How far down a panel below would reach, counted with the larger gap.
  const float reach =
      sizes.centreY + kGapAbove + sizes.tableHeight + sizes.titleHeight + (sizes.bigThumbSize / 2) * aspect;
  place.below = reach < sizes.screenHeight / 2;
  place.top = place.below ? halfPicture + kGapBelow
                          : -halfPicture - sizes.tableHeight - sizes.titleHeight - kGapAbove;
  return place;
}

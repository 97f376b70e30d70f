#include "canvas/Grouping.h"
#include "canvas/SortKeys.h"
#include "canvas/SortOrder.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "widgets/FilmStrip.h"

namespace {

// An index into the view, moved to where its picture went (-1 and indexes
// outside the view stay as they are).
void Follow(int& index, const std::vector<int>& newIndex) {
  if (index >= 0 && index < static_cast<int>(newIndex.size())) index = newIndex[index];
}

}  // namespace

// Everything the key needs is read before anything changes, so a failed read
// leaves the order, the key and its level as they were.
void Browser::SortImages(int key) {
  const int level = NextToleranceLevel(key, sortKey, toleranceLevel);
  if (key == SortByRelation) GroupByRelation();
  const std::vector<int> newIndex = SortByKey(images, key);
  // The pictures shown, preloaded, hovered and on the film strip stay the
  // same pictures: the viewer goes on showing what it showed.
  if (!newIndex.empty()) {
    for (int* index : {&currentImage, &previousImage, &nextImage, &canvas.hoverImage}) Follow(*index, newIndex);
    if (filmStrip)
      for (FilmStripItem& item : filmStrip->items) Follow(item.id, newIndex);
  }
  toleranceLevel = level;
  const std::u16string text = SortStatusText(key, level);
  if (!text.empty()) SetStatus(text, false);
  sortKey = key;
  // Its group headers follow the new key.
  ReplaceLeftList();
  canvas.redrawFlags |= RedrawRelaxLayout | RedrawRestartBlink | RedrawFrame;
}

void Browser::AssignGroups() { ::AssignGroups(images, sortKey, toleranceLevel); }

void Browser::GroupByRelation() { ::GroupByRelation(images); }

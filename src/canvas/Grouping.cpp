/*
 * Splits ordered pictures into groups by comparing each with its predecessor under the sort key,
 * then sends small groups, or untagged pictures, to one leftover id. GroupStarts only marks where
 * groups begin, and AssignGroups numbers those marks and writes the ids last. GroupByRelation
 * instead spreads ids along related file ids, using a lookup from id to pictures.
 */
#include "canvas/Grouping.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "canvas/SortKeys.h"
#include "images/Image.h"
#include "metadata/ColorStats.h"
#include "platform/WideText.h"
#include "util/EditDistance.h"
#include "util/Exceptions.h"

namespace {

// With the resolution key, pictures under one and a half times this (240000 pixels) stay before
// the first start.
constexpr int64_t ResolutionReference = 160000;

// For each picture whether it starts a new group.
std::vector<bool> GroupStarts(std::vector<Image*>& images, int key, int t) {
  const size_t n = images.size();
  std::vector<bool> starts(n, false);
  switch (key) {
    case SortByName: {
      std::u16string previous = MaskDigits(images[0]->FileName(), t);
      for (size_t i = 1; i < n; ++i) {
        std::u16string mask = MaskDigits(images[i]->FileName(), t);
        // Equal masks are 0 edits apart (-1 when empty): never t or more.
        starts[i] = mask != previous && EditDistance(mask, previous, -1) >= t;
        previous = std::move(mask);
      }
      break;
    }
    case SortByColor: {
      // Comparing finishes the signatures it compares: of copies only.
      ColorStats previous = images[0]->color;
      for (size_t i = 1; i < n; ++i) {
        ColorStats color = images[i]->color;
        starts[i] = ColorSignatureDistance(color, previous) > t;
        previous = color;
      }
      break;
    }
    case SortByPath:
      for (size_t i = 1; i < n; ++i)
        starts[i] = !StartsWith(images[i - 1]->FolderText(), images[i]->FolderText());
      break;
    case SortByViews: {
      int64_t previous = images[0]->GetViews();
      for (size_t i = 1; i < n; ++i) {
        const int64_t views = images[i]->GetViews();
        // Only a drop counts: with t = 10, 50 views followed by 30 starts a group (20 > 10), while
        // a rise never does.
        starts[i] = previous - views > t;
        previous = views;
      }
      break;
    }
    case SortByResolution: {
      // A group spans pixel counts from its first picture's up to one and a
      // half times that; the first picture may already open group 1.
      int64_t reference = ResolutionReference;
      for (size_t i = 0; i < n; ++i) {
        const int64_t pixels = static_cast<int64_t>(images[i]->originalWidth) * images[i]->originalHeight;
        // Example: the bar starts at 240000; a 640x480 picture (307200) opens a group and raises
        // the bar to 460800.
        if (pixels >= 3 * reference / 2) {
          starts[i] = true;
          reference = pixels;
        }
      }
      break;
    }
    case SortByTime:
      for (size_t i = 1; i < n; ++i)
        starts[i] = static_cast<int64_t>(images[i]->modified) - images[i - 1]->modified > t;
      break;
    case SortByTags:
      for (size_t i = 1; i < n; ++i) {
        const std::vector<std::u16string>& previous = images[i - 1]->ReadTags();
        const std::vector<std::u16string>& tags = images[i]->ReadTags();
        // A negative tolerance demands identical lists, order included; t = 0 splits at every
        // picture, since the count is never below 0.
        starts[i] = t < 0 ? tags != previous : CountMissingTags(tags, previous) >= t;
      }
      break;
    default: break;
  }
  return starts;
}

}  // namespace

void AssignGroups(std::vector<Image*>& images, int sortKey, int level) {
  if (images.empty()) return;
  const int t = SortToleranceTable[sortKey][level];
  const std::vector<bool> starts = GroupStarts(images, sortKey, t);
  std::vector<int> groups(images.size());
  int g = 0;
  for (size_t i = 0; i < images.size(); ++i) {
    // Ids count the starts up to each picture; if the first picture is itself a start, ids begin
    // at 1 and group 0 stays empty.
    if (starts[i]) ++g;
    groups[i] = g;
  }
  // Example: ids 0,0,0,1,1 give leftover 2; group 1 has two pictures, fewer than MinimumGroupSize,
  // so both become 2.
  const int leftover = g + 1;
  if (sortKey == SortByTags) {
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i]->ReadTags().empty()) groups[i] = leftover;
  } else {
    std::vector<int> sizes(static_cast<size_t>(leftover), 0);
    for (int group : groups) ++sizes[group];
    for (int& group : groups)
      if (sizes[group] < MinimumGroupSize) group = leftover;
  }
  for (size_t i = 0; i < images.size(); ++i) images[i]->group = groups[i];
}

int CountMissingTags(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
  const bool aShorter = a.size() < b.size();
  const std::vector<std::u16string>& shorter = aShorter ? a : b;
  const std::vector<std::u16string>& other = aShorter ? b : a;
  int missing = 0;
  // A name repeated in the shorter list counts once per repetition.
  for (const std::u16string& name : shorter)
    if (std::find(other.begin(), other.end(), name) == other.end()) ++missing;
  return missing;
}

void GroupByRelation(std::vector<Image*>& images) {
  const int n = static_cast<int>(images.size());
  if (n == 0) return;
  std::vector<std::vector<int>> related(images.size());
  // The pictures of each file id, in view order, in place of comparing every
  // related id with every picture.
  std::unordered_map<int, std::vector<int>> byId;
  for (int i = 0; i < n; ++i) {
    Image& image = *images[i];
    if (image.isFolder) continue;
    // Whichever call throws, the picture keeps no relations and no id entry.
    try {
      related[i] = image.RelatedIds();
      byId[image.GetId()].push_back(i);
    } catch (const CWarningExp&) {
      related[i].clear();
    }
  }
  // n is no picture index, so it marks pictures that no relation has reached yet.
  std::vector<int> groups(images.size(), n);
  for (int i = 0; i < n; ++i) {
    for (int r : related[i]) {
      // A picture already reached keeps the group it received and passes that on: if 0 relates to
      // 2 and 2 to 4, pictures 0, 2 and 4 all end in group 0.
      if (groups[i] == n) groups[i] = i;
      const auto found = byId.find(r);
      if (found == byId.end()) continue;
      for (int j : found->second) groups[j] = groups[i];
    }
  }
  for (int i = 0; i < n; ++i) images[i]->group = groups[i];
}

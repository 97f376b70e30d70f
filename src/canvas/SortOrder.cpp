/*
 * Sorts a view's picture list in two passes. ReadSortEntries copies into one SortEntry per picture
 * what the key's comparator needs; SortByKey then sorts those entries and rebuilds the list from
 * each entry's index. The comparators follow one ladder: folder items first (except for the
 * original order), then the key's field, then NameBefore (mask, name, sequence). Tag lists become
 * integer ranks before sorting, so comparing never touches string lists. SortByKey answers a map
 * from old to new positions.
 */
#include "canvas/SortOrder.h"

#include <algorithm>
#include <map>

#include "canvas/SortKeys.h"
#include "images/Image.h"
#include "platform/WideText.h"

namespace {

SortEntry ReadSortEntry(Image& image, int index, int key) {
  SortEntry entry;
  entry.index = index;
  entry.isFolder = image.isFolder;
  entry.sequence = static_cast<uint32_t>(image.sequence);
  // The original order needs only the sequence, so no name is read.
  if (key == SortByOriginalOrder) return entry;
  if (key == SortByColor) {
    // Colour compares by hue alone, so name and mask are skipped.
    entry.hue = AverageHue(image.color);
    return entry;
  }
  entry.name = image.FileName();
  // Limit -1 masks every digit run: "img12.jpg" and "img7.jpg" both give "img#", so their full
  // names decide.
  entry.mask = MaskDigits(entry.name, -1);
  switch (key) {
    case SortByPath: entry.folder = image.FolderText(); break;
    case SortByViews: entry.views = image.GetViews(); break;
    case SortByResolution:
      // Widened before multiplying: 50000 × 50000 = 2.5e9 would overflow int.
      entry.pixels = static_cast<int64_t>(image.originalWidth) * image.originalHeight;
      break;
    case SortByTime: entry.modified = image.modified; break;
    default: break;
  }
  return entry;
}

// Each picture's tag list (hidden names included) as its rank among the
// distinct lists of the view, in the lists' own order: name by name,
// ordinally, a list that runs out first going first.
void RankTagLists(const std::vector<Image*>& images, std::vector<SortEntry>& entries) {
  using Ranks = std::map<std::vector<std::u16string>, int>;
  Ranks ranks;
  std::vector<Ranks::iterator> listOf;
  listOf.reserve(images.size());
  // try_emplace keeps one map entry per distinct list, and duplicates share its iterator. Map
  // iterators stay valid as more lists are inserted, so listOf can hold them.
  for (Image* image : images) listOf.push_back(ranks.try_emplace(image->ReadTags(), 0).first);
  int rank = 0;
  // The map walks lists in lexicographic order, so the empty list, when present, gets rank 0 and
  // untagged pictures go first.
  for (auto& list : ranks) list.second = rank++;
  // listOf is indexed by view position, which equals entry.index because ReadSortEntries set index
  // = i.
  for (SortEntry& entry : entries) entry.tagRank = listOf[entry.index]->second;
}

}  // namespace

std::vector<SortEntry> ReadSortEntries(const std::vector<Image*>& images, int key) {
  std::vector<SortEntry> entries;
  entries.reserve(images.size());
  for (size_t i = 0; i < images.size(); ++i) entries.push_back(ReadSortEntry(*images[i], static_cast<int>(i), key));
  if (key == SortByTags) RankTagLists(images, entries);
  return entries;
}

namespace {

// The name order once the folder rule and the key have not decided.
bool NameBefore(const SortEntry& a, const SortEntry& b) {
  // Masks decide first, ignoring case; names and then sequence only break ties between equal
  // masks.
  if (a.mask != b.mask) return CompareIgnoreCase(a.mask, b.mask) < 0;
  const int byName = CompareIgnoreCase(a.name, b.name);
  if (byName != 0) return byName < 0;
  return a.sequence < b.sequence;
}

}  // namespace

bool CompareByName(const SortEntry& a, const SortEntry& b) {
  // True exactly when a is a folder item and b is not, so folder items lead.
  if (a.isFolder != b.isFolder) return a.isFolder;
  return NameBefore(a, b);
}

bool CompareByColor(const SortEntry& a, const SortEntry& b) {
  if (a.isFolder != b.isFolder) return a.isFolder;
  return a.hue < b.hue;
}

bool CompareByPath(const SortEntry& a, const SortEntry& b) {
  if (a.isFolder != b.isFolder) return a.isFolder;
  if (a.folder != b.folder) return a.folder < b.folder;
  return NameBefore(a, b);
}

bool CompareByViews(const SortEntry& a, const SortEntry& b) {
  if (a.isFolder != b.isFolder) return a.isFolder;
  // The greater count goes first.
  if (a.views != b.views) return a.views > b.views;
  return NameBefore(a, b);
}

bool CompareByResolution(const SortEntry& a, const SortEntry& b) {
  if (a.isFolder != b.isFolder) return a.isFolder;
  if (a.pixels != b.pixels) return a.pixels < b.pixels;
  return NameBefore(a, b);
}

bool CompareByTime(const SortEntry& a, const SortEntry& b) {
  if (a.isFolder != b.isFolder) return a.isFolder;
  if (a.modified != b.modified) return a.modified < b.modified;
  return NameBefore(a, b);
}

// An untagged picture goes first.
bool CompareByTags(const SortEntry& a, const SortEntry& b) {
  if (a.isFolder != b.isFolder) return a.isFolder;
  if (a.tagRank != b.tagRank) return a.tagRank < b.tagRank;
  return NameBefore(a, b);
}

// No folder rule here: folder items mix with pictures by sequence.
bool CompareByOriginalOrder(const SortEntry& a, const SortEntry& b) { return a.sequence < b.sequence; }

SortComparator ComparatorOf(int key) {
  switch (key) {
    case SortByName: return CompareByName;
    case SortByColor: return CompareByColor;
    case SortByPath: return CompareByPath;
    case SortByViews: return CompareByViews;
    case SortByResolution: return CompareByResolution;
    case SortByTime: return CompareByTime;
    case SortByTags: return CompareByTags;
    case SortByOriginalOrder: return CompareByOriginalOrder;
    default: return nullptr;
  }
}

std::vector<int> SortByKey(std::vector<Image*>& images, int key) {
  const SortComparator compare = ComparatorOf(key);
  // Keys with no comparator (0, 9) and an empty list answer empty, meaning the order was not
  // touched.
  if (!compare || images.empty()) return {};
  std::vector<SortEntry> entries = ReadSortEntries(images, key);
  std::sort(entries.begin(), entries.end(), compare);
  // The copy is needed because images is overwritten in place while old positions are still being
  // read.
  const std::vector<Image*> before = images;
  std::vector<int> newIndex(images.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    images[i] = before[entries[i].index];
    // Sorted entries with indexes [2,0,1] give images = [old2, old0, old1] and newIndex = [1,2,0].
    newIndex[entries[i].index] = static_cast<int>(i);
  }
  return newIndex;
}

/*
 * Add looks a name up in index_, which maps it to its slot in counts_, then either appends a new
 * entry or increments the existing one. Take hands counts_ over.
 */
#include "views/TagCounter.h"

#include <algorithm>

#include "images/Image.h"

void TagCounter::Add(const std::u16string& name, bool selected) {
  // emplace inserts only when the name is absent. The slot is the size of counts_ before the push,
  // so the third distinct name gets slot 2.
  const auto [found, added] = index_.emplace(name, counts_.size());
  if (added) {
    counts_.push_back(TagCount{1, name, selected});
    return;
  }
  TagCount& entry = counts_[found->second];
  ++entry.count;
  entry.selected = entry.selected || selected;
}

std::vector<TagCount> TagCounter::Take() {
  // The index is cleared along with the counts, since its slots point into the vector being handed
  // over.
  index_.clear();
  return std::move(counts_);
}

void SortByCount(std::vector<TagCount>& counts) {
  std::stable_sort(counts.begin(), counts.end(),
                   [](const TagCount& a, const TagCount& b) { return a.count > b.count; });
}

std::vector<TagCount> CountViewTags(const std::vector<Image*>& images) {
  TagCounter counter;
  for (Image* image : images)
    for (const std::u16string& name : image->ReadTags()) counter.Add(name, image->selected);
  return counter.Take();
}

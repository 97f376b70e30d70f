#pragma once
// Counting tag names as they come: one entry per distinct name (compared
// exactly), in the order the names first appeared, found through a hash so
// that a view of many pictures and tags costs one pass. The tag list's view
// statistics and the suggestion lists are counted this way.

#include <string>
#include <unordered_map>
#include <vector>

#include "database/TagCount.h"

class Image;

class TagCounter {
 public:
  // Counts the name once more; selected marks its entry for good.
  void Add(const std::u16string& name, bool selected);
  const std::vector<TagCount>& Counts() const { return counts_; }
  // Hands the entries over; the counter starts again empty.
  std::vector<TagCount> Take();

 private:
  std::vector<TagCount> counts_;
  std::unordered_map<std::u16string, size_t> index_;
};

// Larger counts first; equal counts keep their order, so that the place of a
// name (and the row value made from it) is the same in every rebuild.
void SortByCount(std::vector<TagCount>& counts);

// Every name of every picture of the view, "." names included (folder items
// have none), counted in view order; an entry is selected when a selected
// picture carries it.
std::vector<TagCount> CountViewTags(const std::vector<Image*>& images);

#pragma once
// The orders of sort keys 1 to 8. Each comparator answers whether a goes
// before b; all but the original order put folder items before pictures. They
// compare records read from the pictures beforehand, so that comparing asks
// the library nothing and a read that fails does so before anything moves.

#include <cstdint>
#include <string>
#include <vector>

class Image;

// What the comparators read of one picture. Small, so that sorting moves
// little: a tag list is stood for by its rank among the view's lists.
struct SortEntry {
  int index = 0;  // the picture's place in the view before the sort
  bool isFolder = false;
  uint32_t sequence = 0;
  int modified = 0;
  int views = 0;
  int tagRank = 0;     // lists of equal rank are equal; a lower rank is less
  int64_t pixels = 0;  // 64-bit: a width times a height can pass 2^31
  double hue = 0;
  std::u16string name;    // the file name
  std::u16string mask;    // MaskDigits of the name, no limit
  std::u16string folder;  // the path before the file name
};

// Reads what the key's comparator needs of every picture, in view order (a
// picture's views and tags come from the library the first time). Passes on
// the library's failures.
std::vector<SortEntry> ReadSortEntries(const std::vector<Image*>& images, int key);

// Full names decide equal masks, and the construction order equal names, so
// that no two pictures compare equal.
bool CompareByName(const SortEntry& a, const SortEntry& b);
bool CompareByColor(const SortEntry& a, const SortEntry& b);  // equal hues are equal
bool CompareByPath(const SortEntry& a, const SortEntry& b);
bool CompareByViews(const SortEntry& a, const SortEntry& b);  // most viewed first
bool CompareByResolution(const SortEntry& a, const SortEntry& b);
bool CompareByTime(const SortEntry& a, const SortEntry& b);
bool CompareByTags(const SortEntry& a, const SortEntry& b);
bool CompareByOriginalOrder(const SortEntry& a, const SortEntry& b);

using SortComparator = bool (*)(const SortEntry& a, const SortEntry& b);
// The comparator of keys 1 to 8; null for the others.
SortComparator ComparatorOf(int key);

// Puts the pictures in the order of key 1 to 8 (not stable: pictures that
// compare equal end in no defined order); the others leave the order. Answers
// the new index of each old one, empty when nothing was sorted. Everything is
// read before anything moves: on a failure the order is as it was.
std::vector<int> SortByKey(std::vector<Image*>& images, int key);

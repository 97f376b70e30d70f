#pragma once
// The rows of the tag list (the right-hand side list) as plain data: the
// standard list of the view's and the library's tags, the suggested tags and
// the found tags. Every tag row carries a value, its section times 65536 plus
// the place of its name in the list it came from, counted before any row is
// left out: names beginning with "." are never shown, but use up their place.
// MakeTagListView turns the rows into the list widget in one step.

#include <memory>
#include <string>
#include <vector>

#include "database/TagCount.h"

class ListView;

// What the right-hand list shows; the refreshes of the standard list leave
// the other two alone.
enum TagListKind {
  TagListStandard = 0,
  TagListSuggested = 1,
  TagListFound = 2,
};

// Where a row came from: bits 16 to 23 of its value.
enum TagListSection {
  TagSectionImage = 0,    // tags of the selected pictures, or of the one in the viewer
  TagSectionUsed = 1,     // the library's tags used together with the most others
  TagSectionPopular = 2,  // the library's top tags; every suggested and found tag
  TagSectionView = 3,     // the view's statistics; the IPTC keywords of the suggestions
  TagSectionRecent = 4,   // the library's most recently attached tags
};
constexpr int kTagSectionMask = 0xff0000;
constexpr int TagRowValue(TagListSection section, int index) { return section << 16 | index; }

struct TagListRow {
  bool separator = false;  // a titled separator: name is its title
  int value = 0;
  std::u16string name;
  std::u16string label;  // what the row shows; empty: its name
};
using TagListRows = std::vector<TagListRow>;

// What the standard list is made of. On the canvas the view's statistics,
// sorted by count, give the "View" rows and their selected entries the
// "Image" rows; in the viewer the shown picture's tags give the "Image" rows
// and there is no "View" section.
struct StandardTagSources {
  bool viewer = false;
  std::vector<TagCount> statistics;
  std::vector<std::u16string> shownTags;
  std::vector<std::u16string> used;
  std::vector<std::u16string> recent;
  std::vector<TagCount> popular;
};

// Shown as "name (count)".
std::u16string CountLabel(const TagCount& entry);

TagListRows StandardTagRows(const StandardTagSources& sources);
// Both lists sorted by count: the first 25 suggestions under the title, then,
// when there are keywords, the first 40 under "IPTC".
TagListRows SuggestedTagRows(const std::vector<TagCount>& suggestions, const std::vector<TagCount>& keywords);
TagListRows FoundTagRows(const std::vector<std::u16string>& names);

// The list on the right side of a screen of this size, sliding in.
std::unique_ptr<ListView> MakeTagListView(const std::u16string& title, const TagListRows& rows, int screenWidth,
                                          int screenHeight);

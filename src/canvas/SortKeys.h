#pragma once
// The ten sort keys of the canvas, the grouping tolerance each one steps
// through when it is chosen again, the status texts, and the file-name mask
// that the name order and the name grouping share.

#include <string>

enum SortKey {
  SortProximity = 0,  // the order stays; groups are the proximity clusters
  SortByName = 1,
  SortByColor = 2,
  SortByPath = 3,
  SortByViews = 4,
  SortByResolution = 5,
  SortByTime = 6,
  SortByTags = 7,
  SortByOriginalOrder = 8,
  SortByRelation = 9,  // the order stays; related pictures share a group
};
constexpr int SortKeyCount = 10;
constexpr int ToleranceLevelCount = 4;

// The tolerance of each key's grouping at levels 0 to 3; a fifth column of
// zeros ends each row, so that stepping past level 3 starts again at 0. A key
// whose level-1 entry is 0 never leaves level 0.
extern const int SortToleranceTable[SortKeyCount][ToleranceLevelCount + 1];

// The level after choosing `key` when `lastKey` was chosen last, at `level`:
// the same key again steps on, another key starts at 0.
int NextToleranceLevel(int key, int lastKey, int level);

// "Sorting by ..." with, for name, colour, path, time and tags, the level's
// suffix (" (strict)" ...); empty for the proximity key.
std::u16string SortStatusText(int key, int level);

// The name without its extension, lower-cased (A-Z only), each run of digits
// counted from the end replaced by '#' marks: the first mark stands for up to
// 2 digits, the next for up to 3, and so on. With limit 0 or more only the
// last `limit` marks are made; the digits before them are kept.
std::u16string MaskDigits(const std::u16string& name, int limit);

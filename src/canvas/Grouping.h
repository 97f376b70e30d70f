#pragma once
// Cutting the sorted pictures into groups, and the relation grouping. Group
// ids are only compared for equality; each grouping gives them afresh.

#include <string>
#include <vector>

class Image;

// Groups of fewer pictures than this go to the leftover group (not when
// grouping by tags).
constexpr int MinimumGroupSize = 3;

// Walks the pictures in their order and starts a new group wherever a
// picture differs from the one before by more than the tolerance of the key
// at that level (the proximity, original-order and relation keys never do);
// then pictures of groups that are too small, or untagged ones for the tags
// key, get one leftover id past the last group. Everything is read before a
// group id changes, and the colour records are compared as copies, so that a
// picture still being sampled keeps its own record whole.
void AssignGroups(std::vector<Image*>& images, int sortKey, int level);

// How many names of the shorter list (a, when both are as long: b) the other
// one lacks; 0 when the shorter one is empty.
int CountMissingTags(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b);

// Every picture related to picture i, and picture i itself, take i's group as
// i comes in turn, so a chain of relations ends in the group of the last
// picture that reached it; the pictures nothing reached keep the id n (the
// number of pictures). A folder item, or a picture the library cannot
// identify, has no relations and matches nothing. Reads every picture's
// relations before a group id changes.
void GroupByRelation(std::vector<Image*>& images);

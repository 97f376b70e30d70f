#pragma once
// Packing the groups of a view into one tidy layout: each group arranged on
// its own, measured as a box, and the boxes placed column by column and row by
// row so that the whole grows toward the screen's proportions.

#include <vector>

#include "canvas/CanvasView.h"

class Image;
struct CanvasPoint;

// One group's extent after it was arranged, between picture centres: on
// packing every box takes a padding more each way.
struct GroupBox {
  int group = -1;
  float width = 0;
  float height = 0;
};

// The top-left corner of each box, in list order. The last box goes to
// (0, 0); then, while the screen is relatively wider than the packed area, a
// column is added at its right, otherwise a row below it. A column takes, from
// the first remaining box on, each one that fits the packed height; when none
// has fitted, the last remaining box goes in anyway (and a row likewise).
std::vector<CanvasPoint> PackGroupBoxes(const std::vector<GroupBox>& boxes, int screenWidth,
                                        int screenHeight, float padding);

// Moves the pictures by one offset so that their smallest x and smallest y
// become (x, y); the new positions are also their homes.
void MoveGroupTo(const std::vector<Image*>& members, float x, float y);

// Regrouping from the current order (AssignGroups) when asked, or the
// proximity clusters for the proximity key, each group arranged and packed
// three thumbnails apart, the whole centred on the point the camera is
// moving to and zoomed to fit, animated. The selection after is the selection
// before. Each group is arranged as ArrangeImages(group) would arrange it.
// Answers the mode of a drag that was under way and has been ended (DragNone
// when none was, or when there was no group to arrange).
int ArrangeGroups(CanvasView& view, int sortKey, int level, bool regroup);

#pragma once
// One view put aside on the back or forward stack. The entry owns its
// pictures while the view is stacked, but copying or destroying the entry
// never copies or destroys them: each picture belongs to exactly one list at
// a time, the current view's or one entry's, and whoever takes the view back
// takes the pictures with it.

#include <string>
#include <vector>

#include "database/TagCount.h"
#include "widgets/SmoothPoint.h"
#include "widgets/SmoothValue.h"

class Image;

struct ViewSnapshot {
  std::u16string title;        // a folder, a query label or a view name
  std::vector<Image*> images;  // in view order
  SmoothPoint camera;
  SmoothValue zoom;
  bool namedView = false;
  std::vector<TagCount> tagStatistics;
  bool layoutChanged = false;  // positions changed since the view was shown
};

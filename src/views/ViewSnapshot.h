#pragma once
// One view put aside on the back or forward stack. The entry owns its
// pictures while the view is stacked, but copying or destroying the entry
// never copies or destroys them: each picture belongs to exactly one list at
// a time, the current view's or one entry's, and whoever takes the view back
// takes the pictures with it.

#include <vector>

class Image;

struct ViewSnapshot {
  std::vector<Image*> images;  // in view order
};

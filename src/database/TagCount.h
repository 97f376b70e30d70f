#pragma once
// One tag with the number of pictures carrying it: a row of the top-tags list
// and of a view's tag statistics.

#include <string>

struct TagCount {
  int count = 0;
  std::u16string name;
  bool selected = false;
};

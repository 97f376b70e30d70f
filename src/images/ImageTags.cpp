#include "database/DBInterface.h"
#include "images/Image.h"

// An empty list is read again every time (a picture without tags costs one
// query per call until tagsCached is set); a list filled some other way is
// taken as it is.
const std::vector<std::u16string>& Image::ReadTags() {
  if (tags.empty() && !isFolder && !tagsCached) {
    tags = TheDB.GetFileTags(GetId());
    // The favourite marker follows the tags; the distinct marker is only ever
    // set here, the view's tag markers clear it.
    flags[FavoriteFlag] = false;
    for (const std::u16string& name : tags) {
      if (name == u".distinct") flags[DistinctFlag] = true;
      if (name == u".favorite") flags[FavoriteFlag] = true;
    }
    tagsCached = true;
  }
  return tags;
}

std::vector<std::u16string> Image::GetTags(bool excludeHidden) {
  if (!excludeHidden) return ReadTags();
  std::vector<std::u16string> shown;
  for (const std::u16string& name : ReadTags())
    if (name.empty() || name[0] != u'.') shown.push_back(name);
  return shown;
}

void Image::ClearTagCache() {
  tags.clear();
  tagsCached = false;
}

bool Image::GetFlag(int index) {
  ReadTags();
  return flags[index];
}

#include "database/DBInterface.h"
#include "images/Image.h"

// Marked read before the query: a read that fails leaves an empty list that
// is not asked for again.
std::vector<int> Image::RelatedIds() {
  if (!relatedCached) {
    relatedCached = true;
    relatedIds = TheDB.GetRelatedFiles(GetId());
  }
  return relatedIds;
}

// A folder item's path is a picture inside the folder, or the folder with a
// trailing separator: the folder text is the folder itself.
int Image::GetViews() {
  if (views != -1) return views;
  views = isFolder ? TheDB.SumDirectoryViews(FolderText())
                   : TheDB.QueryInt("select views from file where id=%d", GetId());
  return views;
}

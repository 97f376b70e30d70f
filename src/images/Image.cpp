#include "images/Image.h"

#include "images/Loader.h"
#include "images/TextureTile.h"
#include "images/ThumbCacheItem.h"

namespace {

// Counts every Image made during the run; a view's original order (sort key
// 8) is the order its pictures were made in.
int g_imageConstructions = 0;

}  // namespace

Image::Image(const std::u16string& path, int modified, bool inView, bool userView, bool isFolder,
             const std::u16string& viewName)
    : DBFile(path, modified, inView, userView, viewName),
      isFolder(isFolder),
      sourcePath(path),
      sequence(g_imageConstructions++) {
  home = position;
}

Image::~Image() = default;

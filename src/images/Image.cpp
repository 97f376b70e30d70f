/*
 * Numbers Images in construction order and builds the detached record.
 */
#include "images/Image.h"

#include "images/Loader.h"
#include "images/TextureTile.h"
#include "images/ThumbCacheItem.h"
#include "images/ThumbnailEntryWrite.h"

int Image::NextSequence() {
  // Never reset during the run.
  static int constructions = 0;
  return constructions++;
}

Image::Image(Detached, const std::u16string& path, int modified, bool inView, bool userView,
             bool isFolder, const std::u16string& viewName)
    : DBFile(path, modified, inView, userView, viewName), isFolder(isFolder) {
  // Members are initialised before this body runs, so home and position both start at the canvas
  // origin.
  home = position;
}

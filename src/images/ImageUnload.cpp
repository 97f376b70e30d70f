#include <GL/gl.h>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "images/Loader.h"
#include "images/TextureTile.h"
#include "images/ThumbCacheItem.h"
#include "images/ThumbnailEntryWrite.h"

// Also when a load is cut short: whatever was sampled is stored, once, so a
// picture never shown whole still gets a size and colour. A folder item has
// no file identity to store them under.
void Image::StopLoading() {
  if (!colorStored && !isFolder) {
    TheDB.StoreColor(*this, color, originalWidth, originalHeight);
    colorStored = true;
  }
  CloseLoad();
}

void Image::CloseLoad() {
  band.reset();
  if (loader) {
    loader->Close();
    loader.reset();
  }
  // Finishes the entry when every row was written, else removes it.
  cacheWriter.reset();
  loading = false;
}

void Image::Unload() {
  if (loading) StopLoading();
  DropEntryWrite();
  loadedWidth = loadedHeight = 0;
  originalWidth = originalHeight = 0;
  hasTextures = false;
  fromCache = false;
  loadScale = 1.0f;
  level = 100;
  decorationsBuilt = false;
  // The driver may still be drawing from the textures about to go.
  glFinish();
  tiles.clear();
}

// The write keeps the entry's temporary until its last row; dropped, it
// removes it. entryLooked stays set, so the thumbnail box does not start it
// again.
void Image::DropEntryWrite() { entryWrite.reset(); }

// The rows a load stopped here had sampled are the top of the picture: its
// colour waits for a load that sees it whole, or a view change could fix the
// colour of its top rows for good.
void Image::LeaveScreen() {
  DropEntryWrite();
  if (!loading || !loader || loader->OnWorker()) return;
  CloseLoad();
  if (!colorStored) color = ColorStats();
  Unload();
}

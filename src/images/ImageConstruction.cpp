#include "database/DBInterface.h"
#include "images/Image.h"
#include "images/Loader.h"
#include "images/TextureTile.h"
#include "images/ThumbCacheItem.h"
#include "images/ThumbnailEntryWrite.h"
#include "images/WriteTagsToIptc.h"
#include "settings/Settings.h"

Image::Image(const std::u16string& path, int modified, bool inView, bool userView, bool isFolder,
             const std::u16string& viewName)
    : DBFile(path, modified, inView, userView, viewName), isFolder(isFolder) {
  if (isFolder) {
    group = 1;
  } else {
    ReadStoredPosition();
    ReadStoredData();
  }
  home = position;
}

// A picture the library cannot place is simply laid out afresh, so nothing
// that goes wrong here stops the picture from being shown.
void Image::ReadStoredPosition() {
  try {
    const int context = inView ? TheDB.GetPathId(viewName, inView, userView)
                               : TheDB.GetPathId(FolderText(), inView, userView);
    float x = 0, y = 0;
    positionStored = TheDB.GetPosition(FileName(), modified, context, x, y);
    if (positionStored) position = drawPosition = {x, y};
    group = positionStored ? 0 : 1;
  } catch (...) {
    position = drawPosition = {};
    positionStored = false;
    group = 0;
  }
}

// Asking for the stored size identifies the file: from here on the picture
// has its file id, and a file that cannot be read has thrown.
void Image::ReadStoredData() {
  colorStored = TheDB.LoadSize(*this, originalWidth, originalHeight);
  if (colorStored) {
    knownWidth = originalWidth;
    knownHeight = originalHeight;
    color = TheDB.GetColor(GetId());
  }
  rotationTarget = rotation = static_cast<float>(TheDB.GetRotation(*this));
}

Image::~Image() {
  try {
    Unload();
  } catch (...) {
  }
  // Only a picture has rows to write to: a folder item has no file identity,
  // and a detached record never got one.
  if (id != 0) WriteBack();
}

// Each step is tried on its own: a rotation that cannot be stored must not
// cost the picture its keywords, and nothing may leave the destructor.
void Image::WriteBack() {
  try {
    // Whole degrees, brought below 360 with the sign kept: -400 stays -40.
    const int turned = static_cast<int>(rotationTarget + 360.0f) % 360;
    TheDB.SetRotation(*this, static_cast<float>(turned));
  } catch (...) {
  }
  try {
    if (!tagsChanged || g_settings.GetInt(SyncIPTC) == 0) return;
    // The rewritten file has new bytes and so a new digest; re-filing it
    // carries its links, position, tags and rotation over to the new content.
    const int before = id;
    if (WriteTagsToIptc(*this))
      TheDB.RehashFile(before, *this, g_settings.GetInt(AutoExtractWords) != 0);
  } catch (...) {
  }
}

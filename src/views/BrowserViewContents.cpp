#include <algorithm>
#include <memory>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "widgets/FilmStrip.h"

namespace {

// The constructor runs first: a picture that cannot be read throws before the
// view is touched.
Image* Append(Browser& browser, std::unique_ptr<Image> image) {
  browser.images.push_back(image.release());
  browser.canvas.redrawFlags |= RedrawRelaxLayout | RedrawRestartBlink | RedrawFrame;
  return browser.images.back();
}

// The index after the picture at `removed` left the list: the same picture,
// -1 when it was that one.
int IndexAfterRemoval(int index, int removed) {
  if (index == removed) return -1;
  return index > removed ? index - 1 : index;
}

}  // namespace

void Browser::AddImage(const std::u16string& path, int modified) {
  Append(*this, std::make_unique<Image>(path, modified, false, false, false, u""));
}

void Browser::AddFolderItem(const std::u16string& path, int modified) {
  Append(*this, std::make_unique<Image>(path, modified, false, false, true, u""));
}

Image* Browser::AddViewImage(const std::u16string& path, const std::u16string& viewName) {
  return Append(*this, std::make_unique<Image>(path, GetFileModifiedTime(path), true, true, false, viewName));
}

Image* Browser::AddResultImage(const std::u16string& path, const std::u16string& queryLabel) {
  return Append(*this,
                std::make_unique<Image>(path, GetFileModifiedTime(path), true, false, false, queryLabel));
}

void Browser::RemoveImage(int index) {
  Image* image = images[index];
  // A folder item has no link of its own, and a file that can no longer be
  // read has no identity to unlink.
  if (!image->isFolder) {
    try {
      TheDB.RemoveFileLink(*image, image->GetId(), namedView);
    } catch (const CWarningExp&) {
    }
  }
  DropImage(index);
}

// An open file list is closed before the picture goes, so that no row ever
// names it, and built again once the indexes are right.
void Browser::DropImage(int index) {
  FileListStale();
  Image* picture = images[index];
  // The shown picture's viewing ends as it goes: leaving the viewer below no
  // longer knows which picture it showed. A session that cannot be written
  // (its box shown) must not keep the picture in the view.
  if (index == currentImage && viewMode == ViewViewer && g_runtime.KeepAccurateLogs != 0) {
    try {
      TheDB.EndSession(picture->GetId());
    } catch (const CExp&) {
    }
  }
  images.erase(images.begin() + index);
  if (index < static_cast<int>(canvas.selectionSnapshot.size()))
    canvas.selectionSnapshot.erase(canvas.selectionSnapshot.begin() + index);
  if (filmStrip) {
    std::vector<FilmStripItem>& items = filmStrip->items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [picture](const FilmStripItem& item) { return item.picture == picture; }),
                items.end());
    for (FilmStripItem& item : items)
      if (item.id > index) --item.id;
  }
  delete picture;
  if (index == currentImage) {
    currentImage = previousImage = nextImage = -1;
    LeaveViewer();
  }
  currentImage = IndexAfterRemoval(currentImage, index);
  previousImage = IndexAfterRemoval(previousImage, index);
  nextImage = IndexAfterRemoval(nextImage, index);
  canvas.hoverImage = IndexAfterRemoval(canvas.hoverImage, index);
  RebuildFileList();
}

// Pictures of a folder view are never taken out this way: the Delete key
// takes pictures out of a search or user view without touching the files.
int Browser::RemoveSelectedImages() {
  {
    const FileListHold hold(*this);
    for (size_t i = 0; i < images.size();) {
      if (images[i]->selected && images[i]->inView)
        RemoveImage(static_cast<int>(i));
      else
        ++i;
    }
  }
  RebuildFileList();
  return static_cast<int>(images.size());
}

void Browser::DropUncommittedImages() {
  for (Image* image : images) {
    image->id = 0;
    delete image;
  }
  images.clear();
}

#include <algorithm>
#include <ctime>

#include "canvas/Arrangement.h"
#include "canvas/Camera.h"
#include "canvas/CanvasView.h"
#include "database/DBInterface.h"
#include "database/DigestPrefetch.h"
#include "database/Transaction.h"
#include "images/Image.h"
#include "platform/PathText.h"
#include "runtime/LoadTrace.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"
#include "util/PathConversion.h"
#include "util/TextConversion.h"
#include "views/FolderEntries.h"
#include "views/StaleTemporaries.h"
#include "views/ViewLocations.h"
#include "views/ViewProgress.h"

namespace {

constexpr int kHistoryFolder = 1;

// A sub-folder is shown by its first "*.jpg" picture when it has one.
void AddSubFolders(Browser& browser, const std::u16string& folder) {
  ViewProgress progress(u"Loading directory", u"Loading directory... Press ESC to stop", 1);
  for (const FolderEntry& entry : ListFolderEntries(folder, u"*")) {
    if (entry.isDirectory) {
      const std::u16string sub = PathJoin(folder, entry.name);
      const std::vector<FolderEntry> pictures = ListFolderEntries(sub, u"*.jpg");
      if (pictures.empty())
        browser.AddFolderItem(sub + kPathSeparator, entry.modified);
      else
        browser.AddFolderItem(PathJoin(sub, pictures[0].name), pictures[0].modified);
    }
    if (progress.Count(entry.name)) break;
  }
}

}  // namespace

void Browser::LoadDirectory(const std::u16string& path, bool fromFile) {
  TraceFolderStart();
  LeaveViewer();
  PushHistory(true);
  const std::u16string folder = ViewFolderOf(path);
  TheDB.AddHistory(kHistoryFolder, TheDB.GetPathId(folder, false, false));
  titleText.SetText(folder, false);
  std::string utf8Folder;
  if (WidePathToUtf8(folder, &utf8Folder)) {
    RemoveStaleRewriteTemporaries(utf8Folder, std::time(nullptr));
    RemoveStaleMoveTemporaries(utf8Folder, std::time(nullptr));
  }
  try {
    Transaction transaction(TheDB);
    if (g_runtime.ShowDirectories) AddSubFolders(*this, folder);
    for (const char16_t* pattern : {u"*.jpg", u"*.jpeg", u"*.png"}) LoadPattern(folder, pattern);
    transaction.Commit();
  } catch (...) {
    DropUncommittedImages();
    throw;
  }
  PlaceNewImages();
  if (fromFile) {
    GoToFile(path);
    loadThumbnails = g_settings.GetInt(IndexOnLoad) != 0;
  } else {
    loadThumbnails = true;
  }
  ZoomToFit(false, false);
  UpdateTagMarkers();
  RebuildFileList();
  TraceFolderLoaded();
}

// A picture that cannot be read is left out of the view; the others load.
// Escape does not stop the walk, a quit request does: the pictures not built
// yet would never be shown, as the program is about to exit.
void Browser::LoadPattern(const std::u16string& folder, const std::u16string& pattern) {
  ViewProgress progress(u"Loading directory", u"Loading directory...", 1);
  const std::vector<FolderEntry> entries = ListFolderEntries(folder, pattern);
  // The pictures the library has not met yet are read ahead on other
  // threads while the ones before them are filed.
  const int pathId = TheDB.GetPathId(folder, false, false);
  std::vector<std::u16string> unknown;
  for (const FolderEntry& entry : entries)
    if (!entry.isDirectory && TheDB.LinkedFile(pathId, Utf16ToUtf8(entry.name), entry.modified) == 0)
      unknown.push_back(PathJoin(folder, entry.name));
  DigestPrefetch prefetch(unknown);
  for (const FolderEntry& entry : entries) {
    if (!entry.isDirectory) {
      try {
        AddImage(PathJoin(folder, entry.name), entry.modified);
      } catch (const CWarningExp&) {
      }
    }
    if (progress.Count(entry.name) && progress.QuitRequested()) break;
  }
}

void Browser::GoToFile(const std::u16string& path) {
  canvas.redrawFlags |= RedrawFrame;
  int index = -1;
  for (size_t i = 0; i < images.size() && index < 0; ++i)
    if (images[i]->sourcePath == path) index = static_cast<int>(i);
  if (index < 0) {
    // A file that cannot be read (or is missing) is simply not shown.
    try {
      AddImage(path, 0);
    } catch (const CWarningExp&) {
      return;
    }
    index = static_cast<int>(images.size()) - 1;
  }
  OpenImage(index);
}

// The sets are taken before arranging, which may renumber the groups.
void Browser::PlaceNewImages() {
  std::vector<Image*> stored, fresh;
  for (Image* image : images) (image->positionStored ? stored : fresh).push_back(image);
  if (stored.empty()) {
    ArrangeImages(-1);
    return;
  }
  float maxX0 = stored[0]->position.x;
  for (Image* image : stored) {
    maxX0 = std::max(maxX0, image->position.x);
    image->group = 0;
  }
  for (Image* image : fresh) image->group = 1;
  ArrangeImages(1);
  auto extremes = [](const std::vector<Image*>& set, float CanvasPoint::*axis, float& low, float& high) {
    low = high = 0;
    if (set.empty()) return;
    low = high = set[0]->position.*axis;
    for (Image* image : set) {
      low = std::min(low, image->position.*axis);
      high = std::max(high, image->position.*axis);
    }
  };
  float minX1, maxX1, minY1, maxY1, minY0, maxY0;
  extremes(fresh, &CanvasPoint::x, minX1, maxX1);
  extremes(fresh, &CanvasPoint::y, minY1, maxY1);
  extremes(stored, &CanvasPoint::y, minY0, maxY0);
  const float dx = 3.0f * static_cast<float>(g_runtime.ThumbSize) + maxX0 - minX1;
  const float dy = (minY0 + maxY0) / 2 - (minY1 + maxY1) / 2;
  for (Image* image : fresh) {
    image->position.x += dx;
    image->position.y += dy;
    image->drawPosition = image->home = image->position;
  }
}

#include <memory>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "images/Loader.h"
#include "platform/PathText.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"
#include "views/ViewerSteps.h"
#include "widgets/FilmStrip.h"
#include "widgets/ListView.h"

namespace {

// A decoder opened only for the size reads the header and decodes nothing;
// false when no decoder opens on the file.
bool ProbeSize(Image& picture) {
  try {
    const std::unique_ptr<Loader> probe = CreateLoader(picture.sourcePath, 1, false);
    picture.originalWidth = picture.knownWidth = probe->GetOriginalWidth();
    picture.originalHeight = picture.knownHeight = probe->GetOriginalHeight();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

void Browser::OpenImage(int index) {
  fitPending = true;
  if (index < 0 || index >= static_cast<int>(images.size())) return;
  listFocus = 0;
  EndDrag();
  Image& picture = *images[index];
  // A folder item is opened by loading its folder as the view; the path is
  // copied first, since the load discards the item.
  if (picture.isFolder) {
    const std::u16string folder = picture.sourcePath;
    LoadDirectory(folder, false);
    return;
  }

  const bool keepLogs = g_runtime.KeepAccurateLogs != 0;
  if (currentImage != index && currentImage >= 0 && currentImage < static_cast<int>(images.size())) {
    if (currentImage != previousImage && currentImage != nextImage) ReduceToThumbnail(*images[currentImage]);
    if (keepLogs) TheDB.EndSession(images[currentImage]->GetId());
  }
  currentImage = index;

  // Neighbours set around this picture (a step sets them so) stay; those of
  // a picture elsewhere give way to this one's, and go back to their
  // thumbnails unless they are this one's too.
  const int before = StepEligible(images, index, -1), after = StepEligible(images, index, +1);
  auto around = [&](int k) { return k == -1 || k == before || k == after; };
  if (!around(previousImage) || !around(nextImage)) {
    for (int old : {previousImage, nextImage})
      if (old >= 0 && old < static_cast<int>(images.size()) && old != index && !around(old))
        ReduceToThumbnail(*images[old]);
    previousImage = nextImage = -1;
  }
  if (previousImage == -1) previousImage = before;
  if (nextImage == -1) nextImage = after;

  if (viewMode == ViewCanvas) {
    viewerFade.current = 0;
    viewerFade.target = 1;
  }
  viewMode = ViewViewer;
  canvas.redrawFlags |= RedrawFrame;
  canvas.viewerPan.targetX = canvas.viewerPan.currentX = canvas.viewerPan.targetY = canvas.viewerPan.currentY = 0;
  SDL_WM_SetCaption(Utf16ToUtf8(PathNamePart(picture.sourcePath) + u" - Lumisto").c_str(), nullptr);

  picture.views = picture.GetViews() + 1;
  TheDB.IncrementViews(picture.GetId());
  if (keepLogs) TheDB.BeginSession(picture.GetId());
  // An open tag list, whatever it shows, gives way to the picture's tags.
  if (rightList) {
    rightList.reset();
    BuildTagList(true);
  }
  BuildMenu(true);

  bool left = false;
  if (picture.knownWidth == 0 && !ProbeSize(picture)) {
    LeaveViewer();
    left = true;
  }

  canvas.viewerZoom.target = canvas.viewerZoom.current = 0;
  const int w = picture.originalWidth, h = picture.originalHeight;
  const bool shrink = (w > screenWidth || h > screenHeight) && g_settings.GetInt(ShrinkToFit) != 0;
  const bool stretch = w < screenWidth && h < screenHeight && g_settings.GetInt(StretchToFit) != 0;
  if (shrink || stretch) {
    if (left) {
      ZoomToFit(false, false);
    } else {
      canvas.viewerZoom.target = canvas.viewerZoom.current = 1;
      canvas.viewerPan.targetX = canvas.viewerPan.currentX = canvas.viewerPan.targetY = canvas.viewerPan.currentY = 0;
    }
  }
  SetStatus(u"", true);
}

void Browser::LeaveViewer() {
  canvas.hoverImage = -1;
  canvas.hoverHoldTime = -1;
  const bool leaving = viewMode == ViewViewer;
  if (leaving) {
    if (currentImage >= 0 && currentImage < static_cast<int>(images.size())) {
      Image* shown = images[currentImage];
      if (g_runtime.KeepAccurateLogs) {
        try {
          TheDB.EndSession(shown->GetId());
        } catch (const CWarningExp&) {
        }
      }
      int selectedCount = 0;
      for (Image* image : images) selectedCount += image->selected;
      if (selectedCount <= 1) {
        for (Image* image : images) image->selected = false;
        shown->selected = true;
      }
    }
    previousImage = nextImage = -1;
  }
  // The strip goes with the viewer: it holds pictures of a view that may not
  // last until the viewer opens again.
  filmStrip.reset();
  SDL_WM_SetCaption("Lumisto", nullptr);
  canvas.redrawFlags |= RedrawFrame;
  viewMode = ViewCanvas;
  loadThumbnails = true;
  // An open tag list, whatever it shows, gives way to the canvas's tags; it
  // is built once the canvas is the view, or it would show the picture's.
  // On the canvas already (a folder loading) a suggested or found list stays.
  if (leaving && rightList) {
    rightList.reset();
    BuildTagList(true);
  }
  BuildMenu(true);
}

#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "shell/Browser.h"
#include "widgets/FilmStrip.h"

// The strip goes with the viewer: it holds pictures of a view that may not
// last until the viewer opens again.
void Browser::LeaveViewer() {
  hoverImage = -1;
  hoverHoldTime = -1;
  if (viewMode == ViewViewer) {
    if (currentImage >= 0 && currentImage < static_cast<int>(images.size())) {
      Image* shown = images[currentImage];
      if (g_runtime.KeepAccurateLogs != 0) TheDB.EndSession(shown->GetId());
      int selected = 0;
      for (const Image* image : images) selected += image->selected;
      if (selected <= 1) {
        for (Image* image : images) image->selected = false;
        shown->selected = true;
      }
    }
    previousImage = nextImage = -1;
  }
  filmStrip.reset();
  SDL_WM_SetCaption("Lumisto", nullptr);
  redrawFlags |= RedrawFrame;
  viewMode = ViewCanvas;
  loadThumbnails = true;
  BuildMenu(true);
}

#include <SDL.h>

#include <algorithm>

#include "canvas/Arrangement.h"
#include "canvas/Camera.h"
#include "canvas/DragMode.h"
#include "canvas/Relaxation.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"

namespace {

bool ShownInView(const std::vector<Image*>& images, const std::u16string& path) {
  return std::any_of(images.begin(), images.end(), [&](const Image* image) { return image->sourcePath == path; });
}

// The copied files as new pictures of the named view, laid out as a block
// whose first picture lies under the pointer; the view around them gives way.
// A file that cannot be read, or one the view shows already (the library
// keeps one place per file and view), is left out.
void PastePictures(Browser& browser) {
  int pointerX = 0, pointerY = 0;
  browser.pointer(&pointerX, &pointerY);
  float x = static_cast<float>(pointerX), y = static_cast<float>(pointerY);
  CanvasView view = browser.Canvas();
  ScreenToCanvas(view, x, y);
  FindClusters(view);
  // No cluster has this id: cluster ids are picture indices.
  const int group = static_cast<int>(browser.images.size());
  std::vector<Image*> pasted;
  for (const std::u16string& path : browser.clipboard) {
    if (ShownInView(browser.images, path)) continue;
    try {
      Image* picture = browser.AddViewImage(path, browser.titleText.GetText());
      picture->group = group;
      pasted.push_back(picture);
    } catch (const CWarningExp&) {
    }
  }
  // With no new picture the layout stays as it was.
  if (pasted.empty()) return;
  // Arranging takes the selected members of the group only: with the
  // selection in place the new pictures would all stay on one point.
  std::vector<bool> selection;
  for (Image* image : browser.images) {
    selection.push_back(image->selected);
    image->selected = false;
  }
  browser.ArrangeImages(group);
  for (size_t i = 0; i < selection.size(); ++i) browser.images[i]->selected = selection[i];
  const CanvasPoint first = pasted.front()->position;
  for (Image* picture : pasted) {
    picture->position = CanvasPoint{picture->position.x - first.x + x, picture->position.y - first.y + y};
    picture->home = picture->position;
  }
  browser.canvas.dragMode = DragGroups;
  RelaxLayout(view, 15);
  browser.EndDrag();
  browser.canvas.layoutChanged = true;
  browser.canvas.redrawFlags |= RedrawRelaxLayout | RedrawRestartBlink | RedrawFrame;
}

}  // namespace

void Browser::Paste() {
  if (clipboardKind == ClipboardTagNames) {
    // Each copied name is one tag, also one holding a comma.
    const std::vector<std::u16string> names = clipboard;
    for (const std::u16string& name : names) ApplyTagName(name);
  } else if (viewMode == ViewCanvas) {
    if (!namedView) return;
    PastePictures(*this);
  }
  UpdateTagMarkers();
}

#include "canvas/Camera.h"
#include "canvas/CanvasView.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"

namespace {

ViewSnapshot SnapshotOf(Browser& browser) {
  ViewSnapshot view;
  view.title = browser.titleText.GetText();
  view.images = browser.images;
  view.camera = browser.canvas.camera;
  view.zoom = browser.canvas.canvasZoom;
  view.namedView = browser.namedView;
  view.tagStatistics = browser.tagStatistics;
  view.layoutChanged = browser.canvas.layoutChanged;
  return view;
}

// A new list of pictures leaves none hovered: an index of the list before
// may lie past the end of the new one.
void ForgetHover(Browser& browser) {
  browser.canvas.hoverImage = -1;
  browser.canvas.hoverHoldTime = -1;
}

// The view, its pictures included, as it was put aside; what else it had
// is the caller's to take.
void TakeBack(Browser& browser, const ViewSnapshot& view) {
  browser.images = view.images;
  ForgetHover(browser);
  browser.titleText.SetText(view.title, false);
  browser.canvas.canvasZoom = view.zoom;
  browser.canvas.camera = view.camera;
  browser.namedView = view.namedView;
}

// A stacked view is not drawn, and what only drawing steps (an entry write,
// a load decoded in its steps) would hold its picture file, its temporary and
// its memory for as long as the view waits on a stack.
void LeaveScreen(const std::vector<Image*>& images) {
  for (Image* image : images) image->LeaveScreen();
}

// The forward step without its command checks: the view on the screen goes
// onto the back stack and the top of the forward stack takes its place.
void TakeForward(Browser& browser) {
  browser.PushHistory(false);
  TakeBack(browser, browser.forwardStack.back());
  browser.forwardStack.pop_back();
  browser.currentImage = -1;
}

}  // namespace

void Browser::PushHistory(bool clearForward) {
  SaveLayout(images, namedView, titleText.GetText());
  FileListStale();
  LeaveScreen(images);
  backStack.push_back(SnapshotOf(*this));
  images.clear();
  ForgetHover(*this);
  tagStatistics.clear();
  namedView = false;
  canvas.layoutChanged = false;
  currentImage = nextImage = previousImage = -1;
  if (!clearForward) return;
  for (ViewSnapshot& view : forwardStack)
    DiscardImages(view.images, view.namedView, view.layoutChanged, view.title);
  forwardStack.clear();
}

void Browser::DiscardImages(std::vector<Image*>& list, bool named, bool save, const std::u16string& title) {
  if (save) SaveLayout(list, named, title);
  for (Image* image : list) delete image;
  list.clear();
  if (&list == &images) ForgetHover(*this);
  currentImage = nextImage = previousImage = -1;
  viewMode = ViewCanvas;
  canvas.redrawFlags |= RedrawRestartBlink | RedrawFrame;
}

void Browser::GoBack() {
  if (viewMode == ViewViewer) return;
  SaveLayout(images, namedView, titleText.GetText());
  if (backStack.empty()) return;
  LeaveScreen(images);
  forwardStack.push_back(SnapshotOf(*this));
  const ViewSnapshot& view = backStack.back();
  TakeBack(*this, view);
  tagStatistics = view.tagStatistics;
  canvas.layoutChanged = view.layoutChanged;
  backStack.pop_back();
  nextImage = currentImage = previousImage = -1;
  ReplaceLeftList();
  canvas.redrawFlags |= RedrawFrame;
}

// An open menu follows the stacks, also when the forward stack was empty.
void Browser::GoForward() {
  if (viewMode == ViewViewer) return;
  if (!forwardStack.empty()) TakeForward(*this);
  RebuildFileList();
  canvas.redrawFlags |= RedrawFrame;
  BuildMenu(true);
}

// Every view ends on the back stack or on the screen, each saved once when
// it was pushed; then each is saved again only when its layout changed. A
// save that fails (its box shown) must not keep the other views' pictures
// from storing what they must as they are destroyed.
void Browser::DiscardViews() {
  try {
    while (!forwardStack.empty()) TakeForward(*this);
  } catch (const CExp&) {
  }
  auto discard = [this](std::vector<Image*>& list, bool named, bool save, const std::u16string& title) {
    try {
      DiscardImages(list, named, save, title);
    } catch (const CExp&) {
      DiscardImages(list, named, false, title);
    }
  };
  discard(images, namedView, canvas.layoutChanged, titleText.GetText());
  for (ViewSnapshot& view : backStack) discard(view.images, view.namedView, view.layoutChanged, view.title);
  backStack.clear();
  for (ViewSnapshot& view : forwardStack) discard(view.images, view.namedView, false, view.title);
  forwardStack.clear();
}

void Browser::NewView() {
  if (viewMode == ViewViewer) return;
  PushHistory(true);
  ZoomToFit(false, false);
  titleText.SetText(TheDB.UniqueViewName(u"New view"), false);
  namedView = true;
  canvas.layoutChanged = false;
  TheDB.AddHistory(2, TheDB.GetPathId(titleText.GetText(), true, true));
  RebuildFileList();
  // A named view has no parent folder, and the back stack now holds a view.
  BuildMenu(true);
}

// Nothing is written now: the next save of the layout files every picture
// under the new name, which makes its rows.
void Browser::RenameView(const std::u16string& name, bool unique) {
  titleText.SetText(unique ? TheDB.UniqueViewName(name) : name, false);
  for (Image* image : images) {
    image->inView = true;
    image->viewName = titleText.GetText();
  }
}

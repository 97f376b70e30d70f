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
  browser.canvas.layoutChanged = view.layoutChanged;
}

// A stacked view is not drawn, and what only drawing steps (an entry write,
// a load decoded in its steps) would hold its picture file, its temporary and
// its memory for as long as the view waits on a stack.
void LeaveScreen(const std::vector<Image*>& images) {
  for (Image* image : images) image->LeaveScreen();
}

// A saved view has no change left to save. A stacked view keeps that until
// it is taken back and changed: saved again at exit from its stale mark, an
// older view of a folder would put its layout over the one made last. A save
// that fails throws, and the view stays where it is with its mark.
void SaveForStack(Browser& browser) {
  browser.SaveLayout(browser.images, browser.namedView, browser.titleText.GetText());
  browser.canvas.layoutChanged = false;
}

// The view on the screen, saved, goes onto the back stack; the screen is left
// empty.
void PushSaved(Browser& browser) {
  browser.FileListStale();
  LeaveScreen(browser.images);
  browser.backStack.push_back(SnapshotOf(browser));
  browser.images.clear();
  ForgetHover(browser);
  browser.tagStatistics.clear();
  browser.namedView = false;
  browser.currentImage = browser.nextImage = browser.previousImage = -1;
}

// The top of the forward stack takes the place of the view just pushed.
void TakeForward(Browser& browser) {
  TakeBack(browser, browser.forwardStack.back());
  browser.forwardStack.pop_back();
  browser.currentImage = -1;
}

}  // namespace

void Browser::PushHistory(bool clearForward) {
  SaveForStack(*this);
  PushSaved(*this);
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
  SaveForStack(*this);
  if (backStack.empty()) return;
  LeaveScreen(images);
  forwardStack.push_back(SnapshotOf(*this));
  const ViewSnapshot& view = backStack.back();
  TakeBack(*this, view);
  tagStatistics = view.tagStatistics;
  backStack.pop_back();
  nextImage = currentImage = previousImage = -1;
  ReplaceLeftList();
  canvas.redrawFlags |= RedrawFrame;
}

// An open menu follows the stacks, also when the forward stack was empty.
void Browser::GoForward() {
  if (viewMode == ViewViewer) return;
  if (!forwardStack.empty()) {
    PushHistory(false);
    TakeForward(*this);
  }
  RebuildFileList();
  canvas.redrawFlags |= RedrawFrame;
  BuildMenu(true);
}

// Every view ends on the back stack or on the screen, and only a view with a
// change not saved yet is saved: each was saved as it was stacked. A save
// that fails (its box shown) must not keep the other views' pictures from
// storing what they must as they are destroyed.
void Browser::DiscardViews() {
  try {
    while (!forwardStack.empty()) {
      if (canvas.layoutChanged) SaveForStack(*this);
      PushSaved(*this);
      TakeForward(*this);
    }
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

#include "canvas/DragMode.h"
#include "canvas/Dragging.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "shell/Browser.h"
#include "widgets/FilmStrip.h"
#include "widgets/Fonts.h"
#include "widgets/ListView.h"

namespace {

// The first motion after a press on a tag row drags the rows the press left
// selected, wherever it lands; the mode carries the pressed row's value. With
// no row selected nothing is dragged.
void BeginTagRowDrag(Browser& browser, bool rightButton) {
  const int pressed = browser.pressedTagRow;
  browser.pressedTagRow = -1;
  if (!browser.rightList || browser.canvas.dragMode >= DragTagRow) return;
  std::vector<std::u16string> names = browser.rightList->GetSelectedTexts();
  if (names.empty()) return;
  browser.canvas.dragMode = pressed + (rightButton ? DragTagRowRight : DragTagRow);
  std::u16string tooltip;
  for (size_t i = 0; i < names.size() && i < 5; ++i) tooltip += names[i] + u"\n";
  browser.dragTooltip = std::make_unique<TextBox>(tooltip, g_fonts.ListFont, 0);
  browser.draggedTags = std::move(names);
}

}  // namespace

bool Browser::Drag(float dx, float dy, bool pan) {
  CanvasView view = Canvas();
  if (viewMode == ViewCanvas) return DragCanvas(view, dx, dy, pan);
  if (filmStrip) {
    filmStrip->Drag(dx, dy);
    return false;
  }
  if (canvas.dragMode == DragGroups || currentImage < 0 || currentImage >= static_cast<int>(images.size()))
    return false;
  float fittedWidth = 0, fittedHeight = 0;
  images[currentImage]->FitScale(&fittedWidth, &fittedHeight, screenWidth * canvas.viewerZoom.target,
                                 screenHeight * canvas.viewerZoom.target);
  PanViewer(view, dx, dy, fittedWidth, fittedHeight);
  return true;
}

// In the viewer a group drag scrolls the film strip, which holds the pointer
// and hides the cursor until the drag ends.
void Browser::BeginDrag(int kind) {
  CanvasView view = Canvas();
  if (!::BeginDrag(view, kind)) return;
  skipMotion = true;
  SDL_WM_GrabInput(SDL_GRAB_ON);
  SDL_ShowCursor(SDL_DISABLE);
  BuildFilmStrip();
}

// Releasing the film strip opens the picture chosen on it; the time the strip
// was up does not count as viewing the shown picture. The strip lives as long
// as the group drag that built it: whatever else ends closes it unchosen.
void Browser::EndDrag() {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
  pressedTagRow = -1;
  draggedTags.clear();
  dragTooltip.reset();
  CanvasView view = Canvas();
  const int ended = ::EndDrag(view);
  if (!filmStrip) return;
  const int selected = filmStrip->selected;
  const bool chose = viewMode == ViewViewer && ended == DragGroups && selected >= 0 &&
                     selected < static_cast<int>(filmStrip->items.size());
  const int chosen = chose ? filmStrip->items[selected].id : currentImage;
  filmStrip.reset();
  canvas.redrawFlags |= RedrawFrame;
  if (g_runtime.KeepAccurateLogs != 0 && currentImage >= 0 && currentImage < static_cast<int>(images.size()))
    TheDB.ShiftSessionStart(images[currentImage]->GetId(), static_cast<int>(SDL_GetTicks() - filmStripOpenTime));
  if (chosen != currentImage) OpenImage(chosen);
}

// A tag-row drag keeps its rows until the release: over the list it neither
// takes another row nor folds a header, and on the canvas it marks where it
// would drop. The lists' thumbs are found without their click behaviour,
// which would fold a section again at every motion over its header.
void Browser::DragMotion(float x, float y, bool rightButton) {
  if (filmStrip) return;
  if (pressedTagRow >= 0) BeginTagRowDrag(*this, rightButton);
  if (IsTagRowDrag(canvas.dragMode)) {
    if (viewMode != ViewCanvas || (rightList && rightList->IsOverPanel(x, y))) return;
    CanvasView view = Canvas();
    MarkDropTarget(view, x, y, IsRightTagRowDrag(canvas.dragMode));
    return;
  }
  const struct {
    ListView* list;
    int mode;
  } thumbs[] = {{rightList.get(), DragScrollRightList}, {leftList.get(), DragScrollLeftList}};
  for (const auto& thumb : thumbs) {
    if (!thumb.list) continue;
    if (canvas.dragMode < DragScrollRightList && thumb.list->HitTest(x, y, false) == HitThumb) {
      scrollDragStartY = y;
      canvas.dragMode = thumb.mode;
      scrollDragStartRow = thumb.list->firstVisible;
    }
    if (canvas.dragMode == thumb.mode) thumb.list->ScrollTo(y - scrollDragStartY, scrollDragStartRow);
  }
}

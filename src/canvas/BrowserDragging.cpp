#include "canvas/DragMode.h"
#include "canvas/Dragging.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "shell/Browser.h"
#include "widgets/FilmStrip.h"
#include "widgets/Fonts.h"
#include "widgets/ListView.h"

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
// was up does not count as viewing the shown picture.
void Browser::EndDrag() {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
  CanvasView view = Canvas();
  const int ended = ::EndDrag(view);
  if (IsTagRowDrag(ended)) dragTooltip.reset();
  if (viewMode != ViewViewer || ended != DragGroups || !filmStrip) return;
  const int selected = filmStrip->selected;
  const int chosen = selected >= 0 && selected < static_cast<int>(filmStrip->items.size())
                         ? filmStrip->items[selected].id
                         : currentImage;
  filmStrip.reset();
  if (g_runtime.KeepAccurateLogs != 0 && currentImage >= 0 && currentImage < static_cast<int>(images.size()))
    TheDB.ShiftSessionStart(images[currentImage]->GetId(), static_cast<int>(SDL_GetTicks() - filmStripOpenTime));
  if (chosen != currentImage) OpenImage(chosen);
}

void Browser::DragMotion(float x, float y, bool rightButton) {
  if (filmStrip) return;
  if (viewMode == ViewCanvas && IsTagRowDrag(canvas.dragMode)) {
    if (rightList && rightList->IsOverPanel(x, y)) return;
    CanvasView view = Canvas();
    MarkDropTarget(view, x, y, IsRightTagRowDrag(canvas.dragMode));
    return;
  }
  if (canvas.dragMode < DragScrollRightList && rightList) {
    // As a click: the list folds a section or pages beside the thumb here too.
    const int hit = rightList->HitTest(x, y, true);
    if (hit >= 0) {
      canvas.dragMode = hit + (rightButton ? DragTagRowRight : DragTagRow);
      std::u16string names;
      const std::vector<std::u16string> selected = rightList->GetSelectedTexts();
      for (size_t i = 0; i < selected.size() && i < 5; ++i) names += selected[i] + u"\n";
      dragTooltip = std::make_unique<TextBox>(names, g_fonts.ListFont, 0);
    } else if (hit == HitThumb) {
      scrollDragStartY = y;
      canvas.dragMode = DragScrollRightList;
      scrollDragStartRow = rightList->firstVisible;
    }
  }
  // The left list's thumb is found without the list's click behaviour, which
  // would fold a section again at every motion over its header.
  if (canvas.dragMode < DragScrollRightList && leftList && leftList->HitTest(x, y, false) == HitThumb) {
    scrollDragStartY = y;
    canvas.dragMode = DragScrollLeftList;
    scrollDragStartRow = leftList->firstVisible;
  }
  if (canvas.dragMode == DragScrollRightList && rightList)
    rightList->ScrollTo(y - scrollDragStartY, scrollDragStartRow);
  if (canvas.dragMode == DragScrollLeftList && leftList) leftList->ScrollTo(y - scrollDragStartY, scrollDragStartRow);
}

#include "canvas/DragMode.h"
#include "canvas/Lasso.h"
#include "canvas/PointerButtons.h"
#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "widgets/ListView.h"

namespace {

// The message panel's box, centred on the screen.
bool InsideMessage(const TextPanel& panel, int screenWidth, int screenHeight, float x, float y) {
  const int width = panel.GetWidth(), height = panel.GetHeight();
  const float left = x - (screenWidth / 2 - width / 2), top = y - (screenHeight / 2 - height / 2);
  return left >= 0 && left <= width && top >= 0 && top <= height;
}

}  // namespace

void Browser::LeftButtonDown(float x, float y, bool ctrl, bool alt) {
  canvas.hoverHoldTime = -1;
  canvas.hoverImage = -1;
  // That corner belongs to the quit gesture.
  if (x == 0 && y == 0) return;
  if (mainMenu.Click(x, y)) return;
  if (MessageShown() && InsideMessage(messageText, screenWidth, screenHeight, x, y)) {
    messageText.SetText(u"", true);
    canvas.redrawFlags |= RedrawFrame;
    return;
  }
  if (MessageShown() || leftList || rightList) {
    EndDrag();
    if (rightList && rightList->IsOverPanel(x, y)) {
      listFocus = 2;
      TagListClick(x, y, ctrl, alt);
      return;
    }
  }
  const int hotSpot = g_settings.GetInt(HotSpotSize);
  if (x < hotSpot) return;
  if (x >= screenWidth - hotSpot) {
    BuildTagList(false);
    return;
  }
  listFocus = 0;
  CanvasView view = Canvas();
  if (viewMode == ViewCanvas) {
    // The list's "Image" section follows the selection a click made.
    if (CanvasLeftPress(view, x, y, ctrl) && rightList) BuildTagList(true);
    return;
  }
  if (!canvas.lasso) canvas.lasso = std::make_unique<Lasso>();
  canvas.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  ExtendLasso(x, y);
}

void Browser::RightButtonDown(float x, float y, bool ctrl) {
  if (rightList && rightList->IsOverPanel(x, y)) {
    listFocus = 2;
    TagListClick(x, y, ctrl, false);
    return;
  }
  listFocus = 0;
  if (viewMode == ViewViewer) {
    BeginDrag(DragGroups);
    return;
  }
  CanvasView view = Canvas();
  CanvasRightPress(view, x, y, ctrl);
}

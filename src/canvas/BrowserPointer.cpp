#include <vector>

#include "canvas/DragMode.h"
#include "canvas/Lasso.h"
#include "canvas/PointerButtons.h"
#include "platform/PathText.h"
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

// A left press on the left-hand list, which has taken the keyboard: a file
// row opens its picture (with Ctrl only its selection flips), a History row
// the place it names, the edge strip closes the list, a directory row opens
// the folder it names.
void PressOnLeftList(Browser& browser, float x, float y, bool ctrl) {
  ListView& list = *browser.leftList;
  const int id = list.HitTest(x, y, true);
  if (id >= 0) {
    // The History list's row ids are path ids, not pictures.
    if (browser.leftListKind == LeftListHistory) {
      browser.OpenView(id, false);
      browser.LeaveViewer();
      return;
    }
    if (!ctrl) {
      browser.OpenImage(id);
    } else if (id < static_cast<int>(browser.images.size())) {
      browser.images[id]->selected = !browser.images[id]->selected;
      browser.canvas.redrawFlags |= RedrawRestartBlink | RedrawFrame;
    }
  } else if (id == HitCloseList) {
    browser.leftList.reset();
    browser.listFocus = 0;
    browser.canvas.redrawFlags |= RedrawFrame;
  } else if (id == DirectoryRow) {
    // The row under the press, not the first one ever selected: every row
    // clicked stays selected.
    const int row = list.RowAt(x, y);
    if (row < 0) return;
    browser.OpenLocation(browser.titleText.GetText() + kPathSeparator + list.Row(row).GetText());
    browser.LeaveViewer();
  }
}

// A right press on a file row selects the pictures listed in its section
// (with Ctrl flips them) and, without Ctrl, clears every other one. The
// sections are read in one walk over the rows.
void SelectSectionOfRow(Browser& browser, int id, bool ctrl) {
  const int n = static_cast<int>(browser.images.size());
  if (id >= n) return;
  // Walked from the end, so that a picture's first row tells its section;
  // a picture without a row has none (-1).
  std::vector<int> sectionOf(n, -1);
  const ListView& list = *browser.leftList;
  for (int row = list.RowCount() - 1; row >= 0; --row) {
    const int rowId = list.Row(row).id;
    if (rowId >= 0 && rowId < n) sectionOf[rowId] = list.Row(row).section;
  }
  const int section = sectionOf[id];
  for (int i = 0; i < n; ++i) {
    bool& selected = browser.images[i]->selected;
    if (sectionOf[i] == section)
      selected = ctrl ? !selected : true;
    else if (!ctrl)
      selected = false;
  }
  browser.canvas.redrawFlags |= RedrawRestartBlink | RedrawFrame;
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
    if (leftList && leftList->IsOverPanel(x, y)) {
      listFocus = 1;
      PressOnLeftList(*this, x, y, ctrl);
      return;
    }
    if (rightList && rightList->IsOverPanel(x, y)) {
      listFocus = 2;
      TagListClick(x, y, ctrl, alt);
      return;
    }
  }
  const int hotSpot = g_settings.GetInt(HotSpotSize);
  if (x < hotSpot) {
    BuildFileList(0, false);
    return;
  }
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
  if (leftList && leftList->IsOverPanel(x, y)) {
    listFocus = 1;
    const int id = leftList->HitTest(x, y, true);
    if (id >= 0) {
      if (leftListKind == LeftListFiles) SelectSectionOfRow(*this, id, ctrl);
      return;
    }
  }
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

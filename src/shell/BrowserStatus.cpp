#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "widgets/ListView.h"

// Unforced clears are ignored while a message is this young, so that the
// pointer moving off a picture does not wipe what an operation just said.
constexpr Uint32 kStatusHoldTime = 1000;

void Browser::SetStatus(const std::u16string& text, bool force) {
  const Uint32 now = SDL_GetTicks();
  if (!force && text.empty() && now - statusTime <= kStatusHoldTime) return;
  statusText.SetText(text, false);
  canvas.redrawFlags |= RedrawFrame;
  statusTime = now;
}

void Browser::EdgeHotSpot(int x) {
  const int hotSpot = g_settings.GetInt(HotSpotSize);
  edgeHot[0] = edgeHot[1] = false;
  if (x < hotSpot) {
    SetStatus(leftList ? u"Close list" : u"Open file list", false);
    edgeHot[0] = true;
  } else if (x >= screenWidth - hotSpot) {
    SetStatus(rightList ? u"Close list" : u"Open tag list", false);
    edgeHot[1] = true;
  }
  canvas.hoverHoldTime = static_cast<int>(ticks());
}

void Browser::Hover(float x, float y) {
  if (filmStrip) return;
  if (y < g_settings.GetInt(HotSpotSize) && mainMenu.Closed() && canvas.dragMode == 0) {
    BuildMenu(false);
    canvas.redrawFlags |= RedrawFrame;
  }
  // The bar starts 8 pixels down, yet the menu stays open only above its
  // height measured from the window's top.
  if (!mainMenu.Closed() && y >= mainMenu.Height()) {
    mainMenu = MainMenu(0, 0, 0, 0);
    canvas.redrawFlags |= RedrawFrame;
  }
  if (mainMenu.Contains(x, y)) {
    const std::u16string label = mainMenu.EntryLabelAt(x, y);
    if (!label.empty()) SetStatus(label, false);
    return;
  }
  for (ListView* list : {leftList.get(), rightList.get()}) {
    if (list && list->UpdateHover(x, y)) {
      canvas.redrawFlags |= RedrawFrame;
      return;
    }
  }
}

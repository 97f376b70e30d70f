#include "canvas/Selection.h"
#include "shell/Browser.h"

// In the viewer the arrows pan by a sixteenth of the screen width.
void Browser::Navigate(int dx, int dy) {
  if (viewMode == ViewViewer) {
    Drag(static_cast<float>(dx * screenWidth / 16), static_cast<float>(dy * screenWidth / 16), false);
    return;
  }
  CanvasView view = Canvas();
  const int moved = NavigateCanvas(view, dx, dy);
  if (moved >= 0) ShowImageName(moved);
  TagListStale();
}

void Browser::SelectByName(const std::u16string& text) {
  CanvasView view = Canvas();
  ::SelectByName(view, text);
  TagListStale();
}

#include <SDL.h>

#include "canvas/Arrangement.h"
#include "canvas/DragMode.h"
#include "canvas/GroupPacking.h"
#include "images/Image.h"
#include "shell/Browser.h"

namespace {

// An arrangement ends the drag under way as a command would: the pointer is
// released and a tag row being dragged is not dropped.
void ReleasePointer() {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace

void Browser::ArrangeImages(int group) {
  ReleasePointer();
  CanvasView view = Canvas();
  if (IsTagRowDrag(::ArrangeImages(view, group))) dragTooltip.reset();
}

void Browser::ArrangeGroups(bool regroup) {
  ReleasePointer();
  CanvasView view = Canvas();
  if (IsTagRowDrag(::ArrangeGroups(view, sortKey, toleranceLevel, regroup))) dragTooltip.reset();
}

void Browser::MoveGroupTo(int group, float x, float y) {
  std::vector<Image*> members;
  for (Image* image : images)
    if (image->group == group) members.push_back(image);
  ::MoveGroupTo(members, x, y);
}

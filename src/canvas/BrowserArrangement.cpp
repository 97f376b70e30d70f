#include <SDL.h>

#include "canvas/Arrangement.h"
#include "canvas/DragMode.h"
#include "shell/Browser.h"

// Ends its own move drag as a command would: the pointer is released and a
// tag row being dragged is not dropped.
void Browser::ArrangeImages(int group) {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
  CanvasView view = Canvas();
  if (IsTagRowDrag(::ArrangeImages(view, group))) dragTooltip.reset();
}

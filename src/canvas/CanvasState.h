#pragma once
// What the canvas and viewer operations change of the main screen, in one
// struct the main screen owns and hands over whole: the camera and zooms, the
// lasso, the saved selection, the drag under way, the hovered picture and the
// redraw word. The fields keep the order in which the main screen builds them.

#include <memory>
#include <vector>

#include "widgets/SmoothPoint.h"
#include "widgets/SmoothValue.h"

class Lasso;

struct CanvasState {
  CanvasState();
  ~CanvasState();
  CanvasState(const CanvasState&) = delete;
  CanvasState& operator=(const CanvasState&) = delete;

  int hoverImage = -1;  // the picture under the pointer shown large; -1 none
  int redrawFlags = 0;  // runtime/RedrawFlags.h
  bool layoutChanged = false;  // canvas positions changed and must be saved
  SmoothValue viewerZoom{0.15f, 1, 1};
  SmoothValue canvasZoom{0.15f, 1, 1};
  SmoothPoint camera{0.5f};  // minus the canvas point at the screen centre
  SmoothPoint viewerPan{0.5f};
  int hoverHoldTime = -1;  // ticks of the last pointer movement; -1 none
  int dragMode = 0;        // canvas/DragMode.h
  std::unique_ptr<Lasso> lasso;  // the outline being drawn, if any
  std::vector<bool> selectionSnapshot;
};

#pragma once
// The part of the main screen that the canvas operations read and change,
// gathered by reference so that they run on the main screen's own members or,
// in tests, on plain locals. The operations read ThumbSize and UseSpiral as
// applied (g_runtime) and the other settings from g_settings at each call.

#include <functional>
#include <memory>
#include <vector>

class Image;
class Lasso;
struct SmoothPoint;
struct SmoothValue;

// Whether a canvas point lies on the picture (the picture's own hit test).
using PictureHitTest = bool (*)(const Image& image, float x, float y);

struct CanvasView {
  std::vector<Image*>& images;
  SmoothPoint& camera;  // minus the canvas point at the screen centre
  SmoothValue& canvasZoom;
  SmoothPoint& viewerPan;
  SmoothValue& viewerZoom;
  std::unique_ptr<Lasso>& lasso;
  std::vector<bool>& selectionSnapshot;
  int& redrawFlags;
  int& dragMode;
  bool& layoutChanged;
  int& hoverImage;
  int& hoverHoldTime;
  int viewMode;  // 0 the canvas, 1 the single-picture viewer
  int screenWidth;
  int screenHeight;
  int listFocus;  // 0 none, 1 left list, 2 tag list
  bool lockPositions;
  PictureHitTest hitTest;
  // 0 to 32767; the process's generator in the program.
  std::function<int()> random;
};

#pragma once
// What the canvas operations work on: the view's pictures and the main
// screen's canvas state, each handed over whole, and what they read of the
// main screen at the call, set field by field by name. They run on the main
// screen's own members or, in tests, on a state and pictures of their own. The
// operations read ThumbSize and UseSpiral as applied (g_runtime) and the other
// settings from g_settings at each call.

#include <functional>
#include <vector>

#include "canvas/CanvasState.h"

class Image;

// Whether a canvas point lies on the picture (the picture's own hit test).
using PictureHitTest = bool (*)(const Image& image, float x, float y);

struct CanvasView {
  CanvasView(std::vector<Image*>& images, CanvasState& state) : images(images), state(state) {}

  std::vector<Image*>& images;
  CanvasState& state;
  int viewMode = 0;  // 0 the canvas, 1 the single-picture viewer
  int screenWidth = 0;
  int screenHeight = 0;
  int listFocus = 0;  // 0 none, 1 left list, 2 tag list
  bool lockPositions = false;
  PictureHitTest hitTest = nullptr;
  // Whether a screen point lies over an open side list's panel: no picture
  // is under the pointer there. Unset where no list can be open.
  std::function<bool(float x, float y)> overSideList;
  // 0 to 32767; the process's generator in the program.
  std::function<int()> random;
};

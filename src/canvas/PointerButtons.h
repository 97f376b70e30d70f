#pragma once
// What a press of the left or right button does on the canvas, once the menu,
// the message box, the side lists and the edge strips have declined it, and
// how a left release is told apart: single click, double click, or the quit
// gesture on the top-left pixel.

#include <cstdint>

#include "canvas/CanvasView.h"

// Left press on the canvas: Ctrl toggles the picture under it; a press on a
// picture selects it (a multi-selection it belongs to stays) and starts
// moving the selection; a press on empty canvas starts a lasso. True when the
// selection may have changed by a click, after which the caller rebuilds an
// open tag list.
bool CanvasLeftPress(CanvasView& view, float x, float y, bool ctrl);
// Right press on the canvas: with Ctrl the cluster of the first selected
// picture is added to the selection, without it the cluster of the picture
// under the pointer becomes the selection and a group drag begins.
void CanvasRightPress(CanvasView& view, float x, float y, bool ctrl);

// Two left releases at most this many ticks apart make a double click.
constexpr uint32_t DoubleClickTicks = 249;

enum class LeftRelease {
  Single,       // a plain release
  DoubleClick,  // the caller runs the double click
  Quit,         // a single release on the top-left pixel: the program ends
  Ignored,      // a would-be double click with the right button held
};

// Classifies a left release at tick `now` and keeps `lastRelease` (0 for none:
// at start and after a double click, so that a third release is single again).
LeftRelease ClassifyLeftRelease(uint32_t now, uint32_t& lastRelease, int x, int y, bool ctrl,
                                bool rightHeld);

#pragma once
// The canvas camera and zoom, the viewer's zoom, and the mapping of screen
// points. None of these draws: they set targets (and, for a jump, current
// values) and ask for a frame.

#include "canvas/CanvasView.h"

class Image;

// The canvas zoom target never leaves these bounds, so the camera stays finite.
constexpr float MinCanvasZoom = 1e-4f;
constexpr float MaxCanvasZoom = 1e4f;

// A screen point (window pixels) in canvas coordinates, in place.
void ScreenToCanvas(const CanvasView& view, float& x, float& y);
// A screen point in the viewer's coordinates: pixels from the centre of the
// shown picture, in place.
void ScreenToViewer(const CanvasView& view, float& x, float& y);
// By the view mode: canvas coordinates on the canvas, viewer ones in the viewer.
void ScreenToWorld(const CanvasView& view, float& x, float& y);

// Moves the camera target one ThumbSize away from each screen edge the
// picture's target position comes near.
void KeepVisible(CanvasView& view, int index);
// Camera and zoom showing every picture, or the selected ones when
// selectedOnly and any is selected; animate eases there, else it jumps.
void ZoomToFit(CanvasView& view, bool animate, bool selectedOnly);
// One zoom notch at the pointer (window pixels): in for direction >= 0. In
// the viewer a notch out rescales the pan; the caller then clamps the pan to
// the picture's overflow (a Drag of (0, 0)).
void WheelZoom(CanvasView& view, int direction, float pointerX, float pointerY);
// Viewer: the zoom at which the drawing box is as long as the shown picture's
// longer side in picture pixels, pan centred (0 until it has a loaded size).
// Canvas: zoom target 1.0, no frame asked for.
void FitViewerZoom(CanvasView& view, const Image* shown, bool jump);

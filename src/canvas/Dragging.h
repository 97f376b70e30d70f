#pragma once
// Entering, running and leaving the canvas drags: moving the selected
// pictures, the group drag, panning. What the viewer, the side lists and the
// tag rows add to a drag is the main screen's.

#include "canvas/CanvasView.h"

// Starts a drag of kind 1 (move the selected pictures: every picture's home
// becomes its target) or 3 (group drag: on the canvas the proximity clusters
// are formed), unless a drag runs already; while a side list has the
// keyboard focus no mode is set. True when the caller has to show the film
// strip: kind 3 set in the viewer.
bool BeginDrag(CanvasView& view, int kind);
// Ends the drag and answers the mode it ended (0 when none ran), so that the
// caller finishes a tag-row drag (its tooltip and, on a real button release
// only, its drop) or the viewer's film strip. After a canvas move or group
// drag the targets become the home positions; with AutoOrder, a move is
// followed by re-clustering and one group relaxation.
int EndDrag(CanvasView& view);
// Whether ending a drag of this mode re-clusters the view: a move, with
// AutoOrder on.
bool EndReclusters(int endedMode);
// Pointer motion of (dx, dy) screen pixels on the canvas: pan moves the
// camera at once; otherwise, in a move or group drag with positions not
// locked, the selected pictures follow. True when something moved.
bool DragCanvas(CanvasView& view, float dx, float dy, bool pan);
// A tag row dragged over the canvas marks its drop target as the selection:
// the picture under the screen point, with its cluster for the right button;
// nothing over empty canvas. (Over the tag list's panel the caller keeps the
// last marking and does not call this.)
void MarkDropTarget(CanvasView& view, float x, float y, bool rightButton);
// The viewer's pan target moved by (dx, dy) and kept within the overflow of
// the picture, whose fitted size at the zoom target is fittedWidth x
// fittedHeight: a picture that fits the screen does not move.
void PanViewer(CanvasView& view, float dx, float dy, float fittedWidth, float fittedHeight);

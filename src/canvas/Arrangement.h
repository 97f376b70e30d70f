#pragma once
// Laying pictures out afresh in a square grid or along a spiral, and grouping
// the current layout into proximity clusters.

#include <vector>

#include "canvas/CanvasView.h"

class Image;

// Arranges the members (the selected pictures, or all when none is; only
// those of `group` unless it is -1) around the centre of where they stood,
// one ThumbSize apart, wrapped in a move drag so that the new places become
// home positions. Arranging everything zooms to fit at once. Answers the
// drag mode the wrapping drag's end ended, as EndDrag does. It does not mark
// the layout changed: the commands that arrange at the user's request do.
int ArrangeImages(CanvasView& view, int group);
// The pictures laid out afresh, in their order, around the centre of the box
// of where they stood (grid or spiral as UseSpiral says); each new place is
// also its home.
void LayOutAroundCentre(const std::vector<Image*>& members);
// Home := target for every picture, and each cluster of pictures reachable by
// the diagonal probes gets the index of its first picture as group id.
void FindClusters(CanvasView& view);

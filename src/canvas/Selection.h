#pragma once
// The selection outside the lasso: clicks, Ctrl-clicks, the arrow keys, typed
// names, the flood over touching pictures, and a saved copy of the flags.

#include <string>
#include <vector>

#include "canvas/CanvasView.h"

class Image;
class NearestIndex;

// The four diagonal probes of the floods, in the order they are tried.
struct ProbeOffset {
  int dx, dy;  // in ThumbSizes
};
constexpr ProbeOffset ProbeOffsets[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// The first picture in list order hit at a world point (canvas or viewer
// coordinates, as the view mode converts); -1 when none.
int FirstImageHit(const CanvasView& view, float worldX, float worldY);
// The picture under a screen point, -1 within HotSpotSize of the left and
// right screen edges and over an open side list's panel.
int ImageAt(const CanvasView& view, float x, float y);
// A click at a screen point: toggle flips the hit picture; otherwise a hit on
// a selected picture keeps the selection, any other click selects only what
// it hits.
void ClickSelect(CanvasView& view, float x, float y, bool toggle);

// Selects what the probes reach from a picture, walking on from each newly
// selected one; the picture itself is left as it is.
void FloodSelect(std::vector<Image*>& images, const NearestIndex& nearest, int index);
// The same walk giving the id `group` to the pictures without a group that
// it reaches; a picture already in a group stops it.
void FloodGroup(std::vector<Image*>& images, const NearestIndex& nearest, int index, int group);
// The cluster of picture s becomes the selection.
void SelectCluster(CanvasView& view, int s);

void SaveSelection(CanvasView& view);
// Copies the saved flags back (merge: OR them in); pictures beyond the saved
// flags keep theirs.
void RestoreSelection(CanvasView& view, bool merge);

// An arrow key on the canvas: with nothing selected the first picture is;
// a single selection moves to the picture nearest one ThumbSize away (which
// may be the same one), kept on screen. Returns that picture, whose name the
// caller shows, or -1 when the key did nothing of the sort.
int NavigateCanvas(CanvasView& view, int dx, int dy);
// With exactly one picture selected, the selection moves delta places in list
// order, wrapping around, and is kept on screen; otherwise nothing changes.
void StepSelection(CanvasView& view, int delta);
// Selects the pictures whose file name contains the text, ignoring case.
void SelectByName(CanvasView& view, const std::u16string& text);

#include "canvas/CanvasView.h"
#include "images/Image.h"
#include "shell/Browser.h"
#include "util/PseudoRandom.h"

namespace {

bool PictureHit(const Image& image, float x, float y) { return image.HitTest(x, y); }

}  // namespace

CanvasView Browser::Canvas() {
  return CanvasView{images,        camera,        canvasZoom,    viewerPan,
                    viewerZoom,    lasso,         selectionSnapshot,
                    redrawFlags,   dragMode,      layoutChanged, hoverImage,
                    hoverHoldTime, static_cast<int>(viewMode),   screenWidth,
                    screenHeight,  listFocus,     lockPositions, PictureHit,
                    Random};
}

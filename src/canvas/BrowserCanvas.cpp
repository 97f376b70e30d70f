/*
 * Builds the CanvasView that the canvas functions work on, from the browser's pictures, canvas
 * state, screen size, list focus and position lock. Its hit test goes to Image::HitTest.
 */
#include "canvas/CanvasView.h"
#include "images/Image.h"
#include "shell/Browser.h"
#include "util/PseudoRandom.h"
#include "widgets/ListView.h"

namespace {

bool PictureHit(const Image& image, float x, float y) { return image.HitTest(x, y); }

}  // namespace

CanvasView Browser::Canvas() {
  CanvasView view(images, canvas);
  view.viewMode = static_cast<int>(viewMode);
  view.screenWidth = screenWidth;
  view.screenHeight = screenHeight;
  view.listFocus = listFocus;
  view.lockPositions = lockPositions;
  view.hitTest = PictureHit;
  view.random = Random;
  // The lambda captures this, so a view must not outlive the Browser.
  view.overSideList = [this](float x, float y) {
    return (leftList && leftList->IsOverPanel(x, y)) || (rightList && rightList->IsOverPanel(x, y));
  };
  return view;
}

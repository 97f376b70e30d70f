/*
 * Builds the windowless canvas the canvas tests use. Each added picture is owned by the fixture
 * and listed by pointer in the image list the view reads. ScopedThumbSize swaps the runtime
 * ThumbSize for the length of a scope.
 */
#include "CanvasFixture.h"

#include <cmath>

#include "runtime/RuntimeValues.h"
#include "util/TextConversion.h"

namespace {

bool SquareHit(const Image& image, float x, float y) {
  // A point hits a picture when it lies within 50 of the drawn position on both axes, edges
  // included.
  return std::fabs(x - image.drawPosition.x) <= 50 && std::fabs(y - image.drawPosition.y) <= 50;
}

}  // namespace

// view is declared after images, so images is already built when the view binds to it.
TestCanvas::TestCanvas(int width, int height) : view(images, *this) {
  hoverImage = hoverHoldTime = 5;
  view.screenWidth = width;
  view.screenHeight = height;
  view.hitTest = SquareHit;
  // The view's random source draws from the fixture's seeded generator.
  view.random = [this] { return random.Next(); };
}

Image& TestCanvas::Add(float x, float y, const std::string& name) {
  owned.push_back(std::make_unique<Image>(Image::Detached{},
                                          u"/pictures/" + Utf8ToUtf16(name),
                                          0, false, false, false, u""));
  Image& image = *owned.back();
  // All three positions start equal, so a later check can tell which one an operation changed.
  image.position = image.drawPosition = image.home = CanvasPoint{x, y};
  images.push_back(&image);
  return image;
}

std::vector<bool> TestCanvas::Selection() const {
  std::vector<bool> flags;
  for (const Image* image : images) flags.push_back(image->selected);
  return flags;
}

void TestCanvas::Select(std::initializer_list<int> indexes) {
  // Only sets flags; pictures not listed keep their current selection.
  for (int i : indexes) images[i]->selected = true;
}

ScopedThumbSize::ScopedThumbSize(int value) : saved_(g_runtime.ThumbSize) { g_runtime.ThumbSize = value; }

ScopedThumbSize::~ScopedThumbSize() { g_runtime.ThumbSize = saved_; }

/*
 * Forwards the browser's texture and projection work to free functions, adding its screen size and
 * last frame time.
 */
#include "images/TextureTrim.h"
#include "runtime/Projection.h"
#include "runtime/SharedTextures.h"
#include "shell/Browser.h"

void Browser::CreateTextures() {
  CreateSharedTextures();
  texturesMade_ = true;
  CreateIconTextures(textures);
}

void Browser::SetProjection() { ::SetProjection(screenWidth, screenHeight); }

void Browser::TrimTextures(const std::vector<Image*>& list) { ::TrimTextures(list, lastFrameTime); }

void Browser::TrimAllTextures() {
  // Snapshot picture lists from both history stacks go along with the shown images.
  std::vector<const std::vector<Image*>*> stacked;
  for (const std::vector<ViewSnapshot>* stack : {&backStack, &forwardStack})
    for (const ViewSnapshot& view : *stack) stacked.push_back(&view.images);
  ::TrimAllTextures(stacked, images, lastFrameTime);
}

#include "runtime/Projection.h"
#include "runtime/SharedTextures.h"
#include "shell/Browser.h"

void Browser::CreateTextures() {
  CreateSharedTextures();
  texturesMade_ = true;
  CreateIconTextures(textures);
}

void Browser::SetProjection() { ::SetProjection(screenWidth, screenHeight); }

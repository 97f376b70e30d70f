#include <SDL.h>

#include <algorithm>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "platform/PathText.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "widgets/FilmStrip.h"

void Browser::BuildFilmStrip() {
  filmStripOpenTime = SDL_GetTicks();
  filmStrip = std::make_unique<FilmStrip>(screenWidth, screenHeight, DrawStripPicture);
  const bool selectedOnly =
      std::count_if(images.begin(), images.end(), [](const Image* image) { return image->selected; }) >= 2;
  for (int i = 0; i < static_cast<int>(images.size()); ++i) {
    Image* picture = images[i];
    if (!picture->isFolder && (!selectedOnly || picture->selected)) filmStrip->AddItem(i, picture);
  }
  filmStrip->Select(currentImage);
  redrawFlags |= RedrawFrame;
}

// A search result is named by its whole path, since its folder is not the
// view's; a folder item by its folder; any other picture by its file name.
void Browser::ShowImageName(int index) {
  if (index < 0 || index >= static_cast<int>(images.size())) return;
  const Image& picture = *images[index];
  std::u16string text;
  if (picture.inView) {
    text = picture.path;
  } else if (picture.isFolder) {
    std::u16string folder = PathFolderPart(picture.path);
    if (!folder.empty() && folder.back() == kPathSeparator) folder.pop_back();
    text = u"<" + PathNamePart(folder) + u">";
  } else {
    text = PathNamePart(picture.path);
  }
  SetStatus(text, false);
}

void Browser::RotateImages(int degrees) {
  if (viewMode == ViewViewer) {
    if (currentImage < 0 || currentImage >= static_cast<int>(images.size())) return;
    images[currentImage]->RotateBy(static_cast<float>(degrees));
  } else {
    for (Image* picture : images)
      if (picture->selected && !picture->isFolder) picture->RotateBy(static_cast<float>(degrees));
  }
  redrawFlags |= RedrawFrame;
}

/*
 * Fills a new film strip with the view's pictures that are not folders, keyed by their index in
 * the view, then highlights the current picture and asks for a frame.
 */
#include <SDL.h>

#include <algorithm>

#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "widgets/FilmStrip.h"

void Browser::BuildFilmStrip() {
  filmStripOpenTime = SDL_GetTicks();
  filmStrip = std::make_unique<FilmStrip>(screenWidth, screenHeight, DrawStripPicture);
  // Two or more selected pictures limit the strip to those; a single selected picture still lets
  // every non-folder picture in.
  const bool selectedOnly =
      std::count_if(images.begin(), images.end(), [](const Image* image) { return image->selected; }) >= 2;
  for (int i = 0; i < static_cast<int>(images.size()); ++i) {
    Image* picture = images[i];
    if (!picture->isFolder && (!selectedOnly || picture->selected)) filmStrip->AddItem(i, picture);
  }
  filmStrip->Select(currentImage);
  canvas.redrawFlags |= RedrawFrame;
}

#include "images/Image.h"
#include "images/TextureTile.h"
#include "runtime/RuntimeValues.h"

void Image::BuildDecorations() {
  decorationsBuilt = true;
  const int longer = loadedWidth < loadedHeight ? loadedHeight : loadedWidth;
  const float w = static_cast<float>(loadedWidth), h = static_cast<float>(loadedHeight);
  const float widths[2] = {static_cast<float>(g_runtime.ShadowSize * longer),
                           static_cast<float>(g_runtime.BorderSize * longer)};
  // The shadow pieces, then the border pieces, each as left, right, top and
  // bottom edge, then the top-left, top-right, bottom-left and bottom-right
  // corner: the order of the tile kinds.
  int kind = TileShadowLeft;
  for (float v : widths) {
    const float rectangles[8][4] = {
        {-v, 0, v, h}, {w, 0, v, h}, {0, -v, w, v}, {0, h, w, v},
        {-v, -v, v, v}, {w, -v, v, v}, {-v, h, v, v}, {w, h, v, v},
    };
    for (const float* r : rectangles)
      tiles.push_back(std::make_unique<TextureTile>(level, r[0], r[1], r[2], r[3],
                                                    static_cast<TileKind>(kind++)));
  }
}

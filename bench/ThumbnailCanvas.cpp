/*
 * Builds a square grid of identical thumbnail pictures for timing canvas drawing, and draws it two
 * ways: through Image::Draw, and through the same GL calls written out. The constructor gives each
 * picture one 128-square texture tile of a single grey level, places the pictures in cells centred
 * on the origin, and picks a zoom so the grid's width fills the window. Both draw methods start
 * with BeginFrame, which resets GL state and applies that zoom, and end with glFinish, so a timing
 * includes the GPU's work. With ownTextures set, the canvas makes the shared and icon textures
 * itself and deletes the shared ones when destroyed.
 */
#include "ThumbnailCanvas.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "images/TextureTile.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "support/GlWindow.h"

// Uploads side by side RGB bytes with a GL_R3_G3_B2 internal format, linear filtering and clamped
// edges; the returned texture is left bound.
unsigned UploadThumbnailTexture(const unsigned char* pixels, int side) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R3_G3_B2, side, side, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
  return name;
}

namespace {

constexpr float kCell = 120;  // canvas units between thumbnails
constexpr int kUntaggedIcon = 23;

// Texture coordinates of the decoration pieces, in kind order from
// TileShadowLeft; the border pieces use the same ones.
constexpr float kPieceS[8][4] = {{1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 1, 1},
                                 {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}};
// Row k gives the four corners' coordinates in Quad's corner order.
constexpr float kPieceT[8][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                 {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}};

// Corner i gets texture coordinate (s[i], t[i]); the corners run from (x, y) to x plus width, then
// down by height, then back to x.
void Quad(const TextureTile& tile, const float* s, const float* t) {
  const float xs[4] = {tile.x, tile.x + tile.width, tile.x + tile.width, tile.x};
  const float ys[4] = {tile.y, tile.y, tile.y + tile.height, tile.y + tile.height};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(s[i], t[i]);
    glVertex2f(xs[i], ys[i]);
  }
  glEnd();
}

// The grey square of a picture without textures, then its tag marker in the
// square's corner.
void DrawPlaceholder(float marker) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  // A 100-unit square centred on the origin; each corner's alpha is blended across the quad.
  const float corners[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
  const float alphas[4] = {0.25f, 0.3f, 0.1f, 0.05f};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glColor4f(0.5f, 0.5f, 0.5f, alphas[i]);
    glVertex2f(corners[i][0], corners[i][1]);
  }
  glEnd();
  // Moves the marker's quad to end exactly at the square's lower-right corner. This translation is
  // not undone here; DrawBare's glPopMatrix restores the matrix.
  glTranslatef(50 - marker, 50 - marker, 0);
  glEnable(GL_TEXTURE_2D);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 0.8f);
  glBindTexture(GL_TEXTURE_2D, IconTextures[kUntaggedIcon]);
  const float ms[4] = {0, 1, 1, 0}, mt[4] = {0, 0, 1, 1};
  Quad(TextureTile(1, 0, 0, marker, marker, TileImage), ms, mt);
}

}  // namespace

ThumbnailCanvas::ThumbnailCanvas(int count, int windowWidth, int windowHeight, bool ownTextures)
    : windowWidth(windowWidth), windowHeight(windowHeight), ownTextures(ownTextures) {
  // DrawWithImageDraw passes ThumbSize as the side, and DrawBare hard-codes the same 100-unit
  // side.
  g_runtime.ThumbSize = 100;
  g_runtime.HighQuality = 0;
  if (ownTextures) {
    CreateSharedTextures();
    CreateIconTextures(icons);
  }
  // For 10,000 pictures, columns is 100, so in a 1024-wide window zoom is 1024 / 12,000, about
  // 0.085.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  zoom = windowWidth / (columns * kCell);
  std::vector<unsigned char> pixels(128 * 128 * 3);
  for (int i = 0; i < count; ++i) {
    // Grey levels run from 40 to 239 and repeat every 200 pictures.
    std::memset(pixels.data(), 40 + i % 200, pixels.size());
    auto image = std::make_unique<Image>(Image::Detached{}, u"/p.jpg", 0, false, false, false, u"");
    image->loadedWidth = image->originalWidth = 100;
    image->loadedHeight = image->originalHeight = 75;
    image->level = 1;
    image->fromCache = true;
    image->sizeProbed = true;
    image->tagsCached = true;
    // The picture fills 100 by 75 of the 128-square texture, which is why DrawBare uses 100/128
    // and 75/128 as texture limits.
    image->tiles.push_back(
        std::make_unique<TextureTile>(1, 0.0f, 0.0f, 100.0f, 75.0f, 128, 128, pixels.data(), true, false));
    // DrawBare reads tiles 1 to 16 as shadow and disc pieces, so it relies on this call having
    // added them after the picture tile.
    image->BuildDecorations();
    image->hasTextures = true;
    pictures.push_back(std::move(image));
    // Cell centres; with 100 columns, picture 0 sits at (-5940, -5940).
    places.emplace_back((i % columns + 0.5f) * kCell - columns * kCell / 2,
                        (i / columns + 0.5f) * kCell - columns * kCell / 2);
  }
}

ThumbnailCanvas::~ThumbnailCanvas() {
  if (ownTextures) DeleteSharedTextures();
}

void ThumbnailCanvas::BeginFrame() const {
  ResetGlState(windowWidth, windowHeight);
  glScalef(zoom, zoom, 1);
}

void ThumbnailCanvas::DrawWithImageDraw() {
  BeginFrame();
  const float side = static_cast<float>(g_runtime.ThumbSize);
  for (size_t i = 0; i < pictures.size(); ++i) {
    glPushMatrix();
    glTranslatef(places[i].first, places[i].second, 0);
    pictures[i]->Draw(side, side, false, true, false, true, false, zoom);
    glPopMatrix();
  }
  glFinish();
}

// What Image::Draw amounts to for these pictures, written straight out.
void ThumbnailCanvas::DrawBare(size_t withTextures) const {
  BeginFrame();
  // The marker is 16 screen pixels wide in canvas units, capped at a third of the side. At zoom
  // 0.085, 16 / 0.085 is about 188, so the cap of 33.3 applies.
  const float scale = 1.0f, marker = std::fmin(16 / zoom, 100.0f / 3);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Image& image = *pictures[i];
    glPushMatrix();
    glTranslatef(places[i].first, places[i].second, 0);
    // Pictures from index withTextures onward stand for pictures without textures.
    if (i >= withTextures) {
      DrawPlaceholder(marker);
      glPopMatrix();
      continue;
    }
    glPushMatrix();
    glScalef(scale, scale, scale);
    // Shifts the 100 by 75 picture by about half its size so it sits centred on its place.
    glTranslatef(-50, -37, 0);
    glDisable(GL_TEXTURE_1D);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const TextureTile& picture = *image.tiles[0];
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glColor3f(1, 1, 1);
    const float s = 100.0f / 128, t = 75.0f / 128;
    const float ps[4] = {0, s, s, 0}, pt[4] = {0, 0, t, t};
    Quad(picture, ps, pt);
    glEnable(GL_BLEND);
    // The shadow pieces are drawn in black and scale the colour already drawn.
    glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    glColor3f(0, 0, 0);
    glBindTexture(GL_TEXTURE_2D, ShadowTexture);
    for (int k = 0; k < 8; ++k) Quad(*image.tiles[1 + k], kPieceS[k], kPieceT[k]);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, DiscTexture);
    for (int k = 0; k < 8; ++k) Quad(*image.tiles[9 + k], kPieceS[k], kPieceT[k]);
    glPopMatrix();
    glPushMatrix();
    // 37.5 is half of 75, so the marker ends at the picture's lower-right corner.
    glTranslatef(50 - marker, 37.5f - marker, 0);
    glColor4f(1, 1, 1, 0.8f);
    glBindTexture(GL_TEXTURE_2D, IconTextures[kUntaggedIcon]);
    const float ms[4] = {0, 1, 1, 0}, mt[4] = {0, 0, 1, 1};
    Quad(TextureTile(1, 0, 0, marker, marker, TileImage), ms, mt);
    glPopMatrix();
    glPopMatrix();
  }
  glFinish();
}

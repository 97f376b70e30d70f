#include <GL/gl.h>
#include <SDL.h>

#include <cmath>

#include "database/DBInterface.h"
#include "images/BuiltinImages.h"
#include "images/DctScale.h"
#include "images/Image.h"
#include "images/LoadClock.h"
#include "images/Loader.h"
#include "images/TextureTile.h"
#include "images/ThumbnailEntryWrite.h"
#include "runtime/BackgroundJobs.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "util/FileQueries.h"

namespace {

// A turn smaller than this has arrived.
constexpr float kRotationSettled = 0.0001f;

void DrawPlaceholder(bool highlighted) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  const float h = static_cast<float>(g_runtime.ThumbSize / 2);
  const float c = highlighted ? 1.0f : 0.5f;
  const float lastCorner = highlighted ? 1.0f : 0.25f;
  glBegin(GL_QUADS);
  glColor4f(c, c, c, 0.25f);
  glVertex2f(-h, -h);
  glColor4f(c, c, c, 0.3f);
  glVertex2f(h, -h);
  glColor4f(c, c, c, 0.1f);
  glVertex2f(h, h);
  glColor4f(lastCorner, lastCorner, lastCorner, 0.05f);
  glVertex2f(-h, h);
  glEnd();
}

// A box of exactly ThumbSize asks for a thumbnail.
bool IsThumbBox(float boxWidth, float boxHeight) {
  const float thumbSide = static_cast<float>(g_runtime.ThumbSize);
  return boxWidth == thumbSide && boxHeight == thumbSide;
}

// The white veil over a highlighted picture: it lightens what lies below.
void DrawVeil(int width, int height) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 0.5f);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  glBegin(GL_QUADS);
  glVertex2f(0, 0);
  glVertex2f(w, 0);
  glVertex2f(w, h);
  glVertex2f(0, h);
  glEnd();
}

void DrawMarker(int icon, float side) {
  glBindTexture(GL_TEXTURE_2D, IconTextures[icon]);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(1, 0);
  glVertex2f(side, 0);
  glTexCoord2f(1, 1);
  glVertex2f(side, side);
  glTexCoord2f(0, 1);
  glVertex2f(0, side);
  glEnd();
}

}  // namespace

bool Image::Load(float boxWidth, float boxHeight, bool mayLoad) {
  float fittedWidth = 0, fittedHeight = 0;
  FitScale(&fittedWidth, &fittedHeight, boxWidth, boxHeight);
  bool changed = false;
  if (fittedWidth > loadedWidth || fittedHeight > loadedHeight)
    changed = TryLoading(fittedWidth, fittedHeight, IsThumbBox(boxWidth, boxHeight), mayLoad);
  else if (mayLoad && (entryWrite || IsThumbBox(boxWidth, boxHeight)))
    changed = WriteMissingEntry(fittedWidth, fittedHeight);
  // A step decodes and may store the picture's size, so it waits for a frame
  // that may load (the progress display repaints inside a running query). A
  // picture whose next rows a worker has not delivered yet does nothing in
  // its step: it waits, which is no loading work of the frame's.
  if (loading && mayLoad) {
    const bool waiting = loader->RowsPending();
    loading = LoadStep();
    changed = changed || !waiting;
  }
  return changed;
}

bool Image::Draw(float boxWidth, float boxHeight, bool plain, bool mayLoad, bool showSelection, bool draw,
                 bool highlight, float iconScale) {
  const bool changed = Load(boxWidth, boxHeight, mayLoad);
  const bool thumbBox = IsThumbBox(boxWidth, boxHeight);
  if (draw) {
    const bool highlighted = (selected && showSelection && !plain) || highlight;
    glPushMatrix();
    glRotatef(rotation, 0, 0, 1);
    DrawPicture(boxWidth, boxHeight, plain, highlighted);
    glPopMatrix();
    glPushMatrix();
    if (thumbBox && !isFolder) DrawMarkers(boxWidth, boxHeight, iconScale);
    glPopMatrix();
  }
  const float step = StepRotation();
  return changed || std::fabs(step) > kRotationSettled;
}

// Called when the box asks for more pixels than are loaded; true when a load
// was attempted.
bool Image::TryLoading(float fittedWidth, float fittedHeight, bool thumbBox, bool mayLoad) {
  if (isFolder && loadedWidth != 0) return false;
  const bool nothingLoaded = loadedWidth == 0 && loadedHeight == 0;
  // A box of the other kind than the loaded source (thumbnail or file) asks
  // for that source even at level 1.
  const bool coarse = level > 1 || thumbBox != fromCache;
  const bool larger = originalWidth > g_runtime.ThumbSize && originalHeight > g_runtime.ThumbSize;
  const bool load = (coarse && mayLoad && (larger || nothingLoaded)) || (isFolder && thumbBox && mayLoad);
  if (!load) return false;
  const int previousWidth = loadedWidth, previousHeight = loadedHeight;
  const int jobs = GetBackgroundJobCount();
  if (jobs < g_runtime.ImageLoadChunk) {
    LoadImageData(static_cast<int>(fittedWidth), static_cast<int>(fittedHeight), thumbBox);
  } else if (jobs > 0) {
    // Pictures decoding on the workers hold every slot: this one waits for a
    // later frame, without a mark that would keep it from ever loading.
    return false;
  }
  // Level 0 counts as fine: only a box of the other kind tries again.
  if (loadedWidth == previousWidth && loadedHeight == previousHeight) level = 0;
  return true;
}

// A picture shown finer than a thumbnail before any thumbnail load of it
// finished (the hover panel's box, the viewer) has no cache entry, and its
// thumbnail box nothing to load: the box writes the entry on its own, without
// a tile, looking for it once per picture. True while it writes.
bool Image::WriteMissingEntry(float fittedWidth, float fittedHeight) {
  if (!entryWrite) {
    if (entryLooked || loading || fromCache || isFolder || invalid || g_runtime.UseThumbCache == 0) return false;
    // Like a load, it waits while the pictures decoding hold every slot.
    if (GetBackgroundJobCount() >= g_runtime.ImageLoadChunk) return false;
    entryLooked = true;
    const std::u16string entry = ThumbCachePath(GetId());
    if (FileExists(entry, 0)) return false;
    const int scale = originalWidth > 0 && originalHeight > 0
                          ? ScaleForBox(originalWidth, originalHeight, static_cast<int>(fittedWidth),
                                        static_cast<int>(fittedHeight))
                          : 8;
    // A picture that cannot be opened again is left without an entry, as a
    // failed write leaves it.
    try {
      entryWrite = std::make_unique<ThumbnailEntryWrite>(sourcePath, scale, entry);
    } catch (...) {
      return false;
    }
  }
  if (!entryWrite->Step(LoadTicks(), static_cast<uint32_t>(g_runtime.Responsivity))) entryWrite.reset();
  return true;
}

void Image::DrawPicture(float boxWidth, float boxHeight, bool plain, bool highlighted) {
  // A load that failed keeps its tiles but has no size to scale them by.
  const bool hasSize = loadedWidth > 0 && loadedHeight > 0;
  if (!hasSize || (!hasTextures && (!isFolder || !decorationsBuilt))) {
    DrawPlaceholder(highlighted);
    return;
  }
  const float scale = FitScale(nullptr, nullptr, boxWidth, boxHeight);
  glScalef(scale, scale, scale);
  glTranslatef(static_cast<float>(-(loadedWidth / 2)), static_cast<float>(-(loadedHeight / 2)), 0);
  for (const std::unique_ptr<TextureTile>& tile : tiles) {
    if (plain && tile->kind > TileShadowBottomRight) continue;
    tile->Draw(highlighted, isFolder);
  }
  if (highlighted) DrawVeil(loadedWidth, loadedHeight);
  lastDrawn = SDL_GetTicks();
}

// In the bottom-right corner of the unturned picture: the favourite star, then
// to its left whether the picture carries tags of its own.
void Image::DrawMarkers(float boxWidth, float boxHeight, float iconScale) {
  float side = 16 / iconScale;
  const float smallerSide = boxWidth < boxHeight ? boxWidth : boxHeight;
  if (side > smallerSide / 3) side = smallerSide / 3;
  float k = 1;
  if (hasTextures && loadedWidth > 0 && loadedHeight > 0) {
    const float scale = FitScale(nullptr, nullptr, boxWidth, boxHeight);
    k = 1 / scale;
    glScalef(scale, scale, scale);
    const float longer = static_cast<float>(loadedWidth > loadedHeight ? loadedWidth : loadedHeight);
    float width = 0, height = 0;
    FitScale(&width, &height, longer, longer);
    glTranslatef(width / 2 - k * side, height / 2 - k * side, 0);
  } else {
    const float corner = static_cast<float>(g_runtime.ThumbSize / 2) - side;
    glTranslatef(corner, corner, 0);
  }
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_1D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glColor4f(1, 1, 1, 0.8f);
  // Inside the progress handler the library cannot be asked: the markers then
  // show what was read before.
  const std::vector<std::u16string>& names = TheDB.InProgressHandler() ? tags : ReadTags();
  const float markerSide = k * side;
  if (flags[FavoriteFlag]) {
    DrawMarker(IconFavorite, markerSide);
    glTranslatef(-markerSide, 0, 0);
  }
  bool ownTags = false;
  for (const std::u16string& name : names)
    if (name.empty() || name[0] != u'.') ownTags = true;
  // A yellow tag marks a tagged picture, a red one an untagged picture, and a
  // green one a tagged picture marked distinct.
  DrawMarker(ownTags ? (flags[DistinctFlag] ? IconGreenTag : IconYellowTag) : IconRedTag, markerSide);
}

// One step of the turn toward rotationTarget; returns the step.
float Image::StepRotation() {
  float step = rotateRate * (rotationTarget - rotation);
  if (maxRotateStep > 0 && std::fabs(step) > maxRotateStep) step = std::copysign(maxRotateStep, step);
  if (std::fabs(step) <= kRotationSettled) {
    rotation = rotationTarget;
    rotating = 0;
  } else {
    rotation += step;
    rotating = 1.0f;
  }
  return step;
}

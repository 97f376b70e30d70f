#include <cmath>

#include "database/DBInterface.h"
#include "images/BackgroundLoader.h"
#include "images/CmykToRgb.h"
#include "images/DctScale.h"
#include "images/Image.h"
#include "images/Loader.h"
#include "images/NextPow2.h"
#include "images/TextureTile.h"
#include "images/ThumbCache.h"
#include "images/ThumbCacheItem.h"
#include "platform/FileSystem.h"
#include "runtime/RuntimeValues.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "util/PathConversion.h"

namespace {

void DeleteCacheEntry(const std::u16string& path) {
  std::string utf8;
  if (WidePathToUtf8(path, &utf8)) DeleteRegularFile(utf8);
}

bool UseCacheFor(bool thumbnail) { return g_runtime.UseThumbCache != 0 && thumbnail; }

}  // namespace

std::u16string Image::ThumbCachePath(int fileId) {
  std::u16string folder = g_runtime.ThumbCachePath;
  if (folder.empty() || folder.back() != u'/') folder += u'/';
  return folder + ThumbCacheEntryName(fileId);
}

bool Image::ThumbCacheExists(int fileId) {
  const std::u16string path = ThumbCachePath(fileId);
  if (!FileExists(path, 0)) return false;
  std::string utf8;
  if (WidePathToUtf8(path, &utf8)) TouchFile(utf8);
  return true;
}

void Image::LoadImageData(int width, int height, bool thumbnail) {
  if (loading) StopLoading();
  if (!sizeProbed || fromCache == !thumbnail) {
    try {
      ProbeSize(thumbnail);
    } catch (...) {
      loader.reset();
      loading = false;
      invalid = true;
      loadedWidth = loadedHeight = 0;
      fromCache = false;
      if (!isFolder) throw CWarningExp("LoadImageData fails");
      // A folder item is shown as the folder picture, made once per load.
      loadedWidth = loadedHeight = g_runtime.ThumbSize;
      if (!decorationsBuilt) {
        const float side = static_cast<float>(g_runtime.ThumbSize);
        tiles.push_back(std::make_unique<TextureTile>(level, 0.0f, 0.0f, side, side, TileFolder));
        BuildDecorations();
      }
      return;
    }
  }

  int scale = 8;
  // An unknown size is loaded at the coarsest scale, whatever is loaded.
  if (originalWidth != 0 && originalHeight != 0) {
    scale = ScaleForBox(originalWidth, originalHeight, width, height);
    if (scale >= level) return;
  }
  if (width == 0 || height == 0) {
    loadedWidth = loadedHeight = 0;
    fromCache = false;
    return;
  }
  sizeProbed = true;

  try {
    const int previousWidth = loadedWidth;
    const bool whole = OpenSource(scale, thumbnail);
    StartLoading(previousWidth, whole, thumbnail);
  } catch (...) {
    AbandonLoad();
    throw CWarningExp("LoadImageData fails");
  }
}

void Image::ProbeSize(bool thumbnail) {
  loader.reset();
  // Only the header is read: the decoders decode nothing before their rows
  // are asked for.
  const std::unique_ptr<Loader> probe = OpenProbe(thumbnail);
  level = 99;
  originalWidth = probe->GetOriginalWidth();
  originalHeight = probe->GetOriginalHeight();
  if (knownWidth == 0) {
    knownWidth = originalWidth;
    knownHeight = originalHeight;
  }
  sizeProbed = true;
}

// A cache entry that cannot be opened is deleted and the picture probed from
// its file instead, so that a damaged entry never hides a good picture.
std::unique_ptr<Loader> Image::OpenProbe(bool thumbnail) {
  fromCache = false;
  // A folder item has no file id to name an entry by.
  if (!isFolder && UseCacheFor(thumbnail) && ThumbCacheExists(GetId())) {
    const std::u16string entry = ThumbCachePath(GetId());
    try {
      std::unique_ptr<Loader> probe = CreateLoader(entry, 1, true);
      fromCache = true;
      return probe;
    } catch (const CWarningExp&) {
      DeleteCacheEntry(entry);
    }
  }
  return CreateLoader(sourcePath, 8, thumbnail);
}

// True when the source is read whole in this call (a cache entry).
bool Image::OpenSource(int scale, bool thumbnail) {
  if (!isFolder && UseCacheFor(thumbnail) && ThumbCacheExists(GetId())) {
    fromCache = true;
    OpenCacheEntry(scale);
    return true;
  }
  fromCache = false;
  loader = CreateLoader(sourcePath, scale, thumbnail);
  return false;
}

// An entry that cannot be opened here (one the probe did not look at) is
// deleted and the picture file is decoded in its place, whole, in this call;
// the next thumbnail load from the file writes a new entry.
void Image::OpenCacheEntry(int scale) {
  const std::u16string entry = ThumbCachePath(GetId());
  try {
    loader = CreateLoader(entry, 1, true);
  } catch (const CWarningExp&) {
    DeleteCacheEntry(entry);
    loader.reset();
    fromCache = false;
    loader = CreateLoader(sourcePath, scale, true);
  }
  // A size stored since the picture was made (by another picture of the same
  // content, or by this one's own earlier load) comes with its colour: the
  // record is in the library, and the entry's rows must not sample or store
  // it again (they would store an empty signature over it).
  if (TheDB.LoadSize(*this, originalWidth, originalHeight)) {
    knownWidth = originalWidth;
    knownHeight = originalHeight;
    color = TheDB.GetColor(GetId());
    colorStored = true;
  } else {
    colorStored = false;
  }
}

void Image::StartLoading(int previousWidth, bool whole, bool thumbnail) {
  level = loader->GetScale();
  loadedWidth = loader->GetWidth();
  loadedHeight = loader->GetHeight();
  if (!isFolder && UseCacheFor(thumbnail) && !whole) {
    // Four-component rows reach the writer as RGB.
    try {
      cacheWriter = std::make_unique<ThumbCacheItem>(ThumbCachePath(GetId()), loadedWidth, loadedHeight,
                                                     RgbComponents(loader->GetComponents()));
    } catch (const CWarningExp&) {
      // Loading goes on without writing an entry.
    }
  }
  // What is shown already is brought to the pixels of the new level, and stays
  // until the new rows cover it.
  if (previousWidth != 0) {
    const float f = 1.0f / (static_cast<float>(previousWidth) / static_cast<float>(loadedWidth));
    for (std::unique_ptr<TextureTile>& tile : tiles) {
      tile->x *= f;
      tile->y *= f;
      tile->width *= f;
      tile->height *= f;
      tile->textureWidth = static_cast<int>(static_cast<float>(tile->textureWidth) * f);
      tile->textureHeight = static_cast<int>(static_cast<float>(tile->textureHeight) * f);
    }
  }
  // A folder item shows a picture the user never opened: it is not filed.
  if (!isFolder) GetId();
  const int longer = loadedWidth > loadedHeight ? loader->GetOriginalWidth() : loader->GetOriginalHeight();
  loadScale = static_cast<float>(loader->GetScale()) / static_cast<float>(longer);
  LayOutStrips();
  // A thumbnail decoded from its file is decoded, and its entry written, on a
  // worker; the steps take its rows as they come.
  if (thumbnail && !whole && DecodeWorkerCount() > 0 && FitsDecodeJob(*loader))
    loader = std::make_unique<BackgroundLoader>(std::move(loader), std::move(cacheWriter), band->bandHeight,
                                                g_runtime.Responsivity);
  if (!decorationsBuilt) BuildDecorations();
  loading = true;
  loadState = LoadState::ReadingRows;
  if (whole) {
    while (LoadStep()) {
    }
    level = 99;
    StopLoading();
  }
}

// Columns become strips of power-of-two widths; a strip that would be less
// than two thirds used is halved (when above 128), and what is left over gets
// the next strip. Bands are one power-of-two texture high.
void Image::LayOutStrips() {
  const int width = loader->GetWidth();
  band = std::make_unique<LoadingBand>();
  band->bandHeight = NextPow2Clamped(loader->GetHeight());
  band->rowBuffer = std::make_unique<uint8_t[]>(static_cast<size_t>(width) * static_cast<size_t>(loader->GetComponents()));
  int x = 0;
  for (int i = 0; i < kMaxStrips && x < width; ++i) {
    const int rest = width - x;
    int w = NextPow2Clamped(rest);
    if (2 * w > 3 * rest && w > 128) w /= 2;
    band->stripWidths[i] = w;
    x += w;
    // Not cleared: a header may claim a size the file never fills, and clearing
    // what the rows overwrite would cost this one call the whole band.
    band->stripBuffers[i].reset(new uint8_t[static_cast<size_t>(w) * static_cast<size_t>(band->bandHeight) * 4]);
    ++band->stripCount;
  }
}

// Tiles made before the failure stay.
void Image::AbandonLoad() {
  loader.reset();
  cacheWriter.reset();
  band.reset();
  loadedWidth = loadedHeight = 0;
  loading = false;
  invalid = true;
  fromCache = false;
}

void Image::Reload() {
  loadedWidth = loadedHeight = 0;
  fromCache = false;
  Unload();
  LoadImageData(g_runtime.ThumbSize, g_runtime.ThumbSize, true);
}

float Image::FitScale(float* outWidth, float* outHeight, float boxWidth, float boxHeight) const {
  if (outWidth && outHeight && (loadedWidth == 0 || loadedHeight == 0)) {
    *outWidth = *outHeight = static_cast<float>(g_runtime.ThumbSize);
    return 1.0f;
  }
  // The corners (±w, ±h) turned, halved: their bounding box.
  const double radians = rotation * 0.017453292519943295;
  const double c = std::cos(radians), s = std::sin(radians);
  const double w = loadedWidth, h = loadedHeight;
  const float turnedWidth = static_cast<float>(std::fabs(w * c) + std::fabs(h * s));
  const float turnedHeight = static_cast<float>(std::fabs(w * s) + std::fabs(h * c));
  const float scale = std::fmin(boxWidth / turnedWidth, boxHeight / turnedHeight);
  if (outWidth) *outWidth = turnedWidth * scale;
  if (outHeight) *outHeight = turnedHeight * scale;
  return scale;
}

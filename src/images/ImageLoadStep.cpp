#include <GL/gl.h>

#include <algorithm>
#include <cstring>

#include "images/CmykToRgb.h"
#include "images/Image.h"
#include "images/LoadClock.h"
#include "images/Loader.h"
#include "images/LoadingWork.h"
#include "images/NextPow2.h"
#include "images/TextureTile.h"
#include "images/ThumbCacheItem.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"

// A step ends after the row at which its time ran out, after the tiles of a
// band (before that band's refinement), or when the picture is complete.
bool Image::LoadStep() {
  if (!loading) return false;
  // Waiting for a worker's rows is no loading work of this process's own.
  if (!loader->RowsPending()) CountLoadingWork();
  const uint32_t start = LoadTicks();
  const uint32_t budget = static_cast<uint32_t>(g_runtime.Responsivity);
  try {
    int row = loader->GetCurrentRow();
    const int height = loader->GetHeight();
    do {
      if (loadState == LoadState::ReadingRows) {
        if (row >= height) {
          StopLoading();
          return false;
        }
        // A progressive picture's input is taken in first, in slices of the
        // same budget, so that no step waits for the whole file.
        if (!loader->AbsorbInput(start, budget)) return true;
        if (!loader->ReadRow(band->rowBuffer.get())) {
          StopLoading();
          return false;
        }
        TakeRow(row);
        ++row;
        if (row % band->bandHeight == 0 || row == height) loadState = LoadState::TilingBand;
        if (LoadBudgetSpent(start, budget) && row < height) return true;
      } else {
        const int decodedWidth = MakeBandTiles(row);
        loadState = LoadState::ReadingRows;
        if (LoadBudgetSpent(start, budget)) return true;
        RefineCoveredTiles(row, decodedWidth);
      }
    } while (loadState == LoadState::TilingBand || row < height);
  } catch (...) {
    // The decoder is unusable after a failure: the load ends here, keeping
    // its tiles, the picture is marked as one that failed to load, and the
    // failure goes on. A colour that cannot be stored must not keep the
    // decoder and buffers alive.
    invalid = true;
    try {
      StopLoading();
    } catch (...) {
      colorStored = true;
      StopLoading();
    }
    throw;
  }
  FinishLoad();
  return false;
}

void Image::TakeRow(int row) {
  uint8_t* pixels = band->rowBuffer.get();
  const int width = loader->GetWidth();
  int components = loader->GetComponents();
  if (components == 4) {
    CmykRowToRgb(pixels, pixels, width);
    components = 3;
  }
  WriteEntryRow(cacheWriter, pixels);
  if (!colorStored && components == 3) AddColorSamples(color, pixels, width);
  CopyRowIntoStrips(row, components);
}

// Strip rows hold 3 bytes a pixel; a grey sample goes into all three. The
// last strip's columns beyond the picture are cleared, as its texture holds
// them.
void Image::CopyRowIntoStrips(int row, int components) {
  LoadingBand& b = *band;
  const uint8_t* source = b.rowBuffer.get();
  const int n = loader->GetWidth() * components;
  int m = 0;
  for (int j = 0; j < b.stripCount; ++j) {
    b.stripDirty[j] = true;
    if (b.stripWidths[j] == 0 || m >= n) continue;
    uint8_t* d = b.stripBuffers[j].get() + static_cast<size_t>(row % b.bandHeight) * static_cast<size_t>(b.stripWidths[j]) * 3;
    const int pixels = std::min(b.stripWidths[j], (n - m) / components);
    if (components == 3) {
      std::memcpy(d, source + m, static_cast<size_t>(pixels) * 3);
      d += pixels * 3;
      m += pixels * 3;
    } else {
      for (int p = 0; p < pixels; ++p, d += 3) d[0] = d[1] = d[2] = source[m++];
    }
    std::memset(d, 0, static_cast<size_t>(b.stripWidths[j] - pixels) * 3);
  }
  b.stripRowsSet = std::max(b.stripRowsSet, row % b.bandHeight + 1);
}

// Returns the width the strips cover, which the refinement compares with.
int Image::MakeBandTiles(int row) {
  LoadingBand& b = *band;
  const int maxSize = g_runtime.EffectiveMaxTextureSize;
  const bool mipmap = loader->GetOriginalWidth() < maxSize && loader->GetOriginalHeight() < maxSize;
  const int rows = (row - 1) % b.bandHeight + 1;
  ClearStripRowsUpTo(NextPow2Clamped(rows));
  hasTextures = true;
  int x = 0;
  for (int j = 0; j < b.stripCount; ++j) {
    if (b.stripDirty[j]) {
      const int w = std::min(b.stripWidths[j], loader->GetWidth() - x);
      b.stripDirty[j] = false;
      tiles.push_back(std::make_unique<TextureTile>(
          level, static_cast<float>(x), static_cast<float>(row - rows), static_cast<float>(w),
          static_cast<float>(rows), NextPow2Clamped(w), NextPow2Clamped(rows), b.stripBuffers[j].get(),
          loader->IsThumbnail(), mipmap));
      // Each band shows at once: the next frame draws it.
      // A worker's progress brings the frames of a picture it decodes.
      if (!loader->OnWorker()) {
        glFinish();
        RequestRedraw(RedrawFrame);
      }
    }
    x += b.stripWidths[j];
  }
  return x;
}

// A texture is a power of two high and takes that many rows of its strip:
// below a short band, rows no band has written yet are cleared (those an
// earlier band wrote stay).
void Image::ClearStripRowsUpTo(int rows) {
  LoadingBand& b = *band;
  if (rows <= b.stripRowsSet) return;
  for (int j = 0; j < b.stripCount; ++j) {
    const size_t stride = static_cast<size_t>(b.stripWidths[j]) * 3;
    std::memset(b.stripBuffers[j].get() + static_cast<size_t>(b.stripRowsSet) * stride, 0,
                static_cast<size_t>(rows - b.stripRowsSet) * stride);
  }
  b.stripRowsSet = rows;
}

// Coarser image tiles that the rows decoded so far cover completely go.
void Image::RefineCoveredTiles(int row, int decodedWidth) {
  const float bottom = static_cast<float>(row), right = static_cast<float>(decodedWidth);
  tiles.erase(std::remove_if(tiles.begin(), tiles.end(),
                             [&](const std::unique_ptr<TextureTile>& tile) {
                               return tile->kind == TileImage && tile->level > level &&
                                      tile->y + tile->height <= bottom && tile->x + tile->width <= right;
                             }),
              tiles.end());
}

void Image::FinishLoad() {
  if (!colorStored) {
    AverageColorStats(color);
    color.finished = false;
  }
  StopLoading();
}

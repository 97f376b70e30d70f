#include "images/TextureTrim.h"

#include "database/DBInterface.h"
#include "images/Image.h"
#include "platform/ProcessMemory.h"
#include "settings/Settings.h"
#include "util/MemoryUsage.h"

namespace {

// A trim never stalls a frame for long: the budget is approached over
// several frames.
constexpr int kMaxPassesPerList = 10;

bool OverBudget() {
  // Unsigned, like the budget's megabytes: a negative setting never trims.
  const uint64_t budget = static_cast<uint64_t>(static_cast<int64_t>(g_settings.GetInt(MaxMemoryUsage)));
  return (GetMemoryUsage() >> 20) > budget;
}

Image* LeastRecentlyDrawn(const std::vector<Image*>& images) {
  Image* oldest = nullptr;
  for (Image* image : images)
    if (image->hasTextures && (!oldest || image->lastDrawn < oldest->lastDrawn)) oldest = image;
  return oldest;
}

}  // namespace

void TrimTextures(std::vector<Image*> images, uint32_t lastFrameTime) {
  for (int pass = 0; pass < kMaxPassesPerList; ++pass) {
    if (!OverBudget() || images.empty()) return;
    Image* candidate = LeastRecentlyDrawn(images);
    if (!candidate || candidate->lastDrawn >= lastFrameTime) return;
    candidate->Unload();
    // Freed small blocks stay in the heap and would count in the next reading.
    ReturnFreedHeapMemory();
  }
}

void TrimAllTextures(const std::vector<const std::vector<Image*>*>& stackedViews,
                     const std::vector<Image*>& currentView, uint32_t lastFrameTime) {
  // A frame repainted from inside a running query trims nothing: unloading a
  // picture that is still loading stores its size and colour.
  if (TheDB.InProgressHandler()) return;
  for (const std::vector<Image*>* view : stackedViews) TrimTextures(*view, lastFrameTime);
  TrimTextures(currentView, lastFrameTime);
}

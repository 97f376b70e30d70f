#pragma once
// A picture's thumbnail-cache entry written on its own, for a picture shown
// at a finer level than a thumbnail before any thumbnail load of it finished
// (its first load was for the hover panel's box or the viewer): such a
// picture's thumbnail box has nothing to load, so no load writes the entry.
// The picture file is decoded at the thumbnail's DCT scale, in time slices on
// the main thread, and its rows go into the entry alone: nothing is shown.

#include <cstdint>
#include <memory>
#include <string>

class Loader;
class ThumbCacheItem;

class ThumbnailEntryWrite {
 public:
  // Opens the picture file at `scale` and the entry's writer; throws
  // CWarningExp when either cannot be opened.
  ThumbnailEntryWrite(const std::u16string& source, int scale, const std::u16string& entry);
  // An entry not finished is removed.
  ~ThumbnailEntryWrite();
  ThumbnailEntryWrite(const ThumbnailEntryWrite&) = delete;
  ThumbnailEntryWrite& operator=(const ThumbnailEntryWrite&) = delete;

  // Decodes and writes rows until `budget` milliseconds of the load clock
  // have passed since `start`; true until the rows have ended. Then the
  // entry is put in place, when every row was written; a picture that fails
  // to decode or an entry that fails to write leaves no entry.
  bool Step(uint32_t start, uint32_t budget);

 private:
  std::unique_ptr<Loader> decoder_;
  std::unique_ptr<ThumbCacheItem> writer_;
  std::unique_ptr<uint8_t[]> row_;
};

#pragma once
// The decoder interface: an object opened on one picture file that knows its
// stored and decoded sizes as soon as it exists, and then hands out the decoded
// picture one row at a time, top to bottom, as 8-bit samples: 3 bytes a pixel
// (red, green, blue), 1 (grey), or 4 for JPEG files in a CMYK or YCCK colour
// space (CmykRowToRgb turns those into RGB).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "images/LoadClock.h"

class Loader {
 public:
  virtual ~Loader() = default;
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;

  // Releases the file and the decoding state. Optional: destruction alone
  // releases the same.
  virtual void Close() {}
  // Writes the next row, GetWidth() * GetComponents() bytes, into the buffer.
  // False when no row was delivered; the load ends there.
  virtual bool ReadRow(unsigned char* buffer);
  // Takes in the file's input ahead of the rows, until all of it is in or
  // `budget` milliseconds of the load clock have passed since `start`; true
  // once rows come without waiting on more input. Only pictures of which no
  // row is final before the whole file is read (progressive JPEGs, interlaced
  // PNGs) have anything to take in, and ReadRow takes in what is left itself:
  // calling this first only spreads that work over short steps. Not a row.
  virtual bool AbsorbInput(uint32_t start, uint32_t budget);
  // Whether the rows are decoded on a worker thread, whose progress brings
  // the frames that show them.
  virtual bool OnWorker() const { return false; }
  // True while the rows are decoded on a worker thread and the next one has
  // not arrived: a loading step then has nothing to do.
  virtual bool RowsPending() const { return false; }

  // The scale denominator this decoder stands for (1, 2, 4 or 8).
  int GetScale() const { return scale_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetOriginalWidth() const { return originalWidth_; }
  int GetOriginalHeight() const { return originalHeight_; }
  // Low 32 bits of the file's size when it was opened; -1 when unknown.
  int GetFileSize() const { return fileSize_; }
  int GetComponents() const { return components_; }
  // Rows read so far, counting a call that delivered nothing.
  int GetCurrentRow() const { return row_; }
  bool IsThumbnail() const { return thumbnail_; }

 protected:
  Loader(int scale, bool thumbnail) : scale_(scale), thumbnail_(thumbnail) {}

  int width_ = 0;
  int height_ = 0;
  int originalWidth_ = 0;
  int originalHeight_ = 0;
  int components_ = 0;
  int scale_ = 1;
  int row_ = 0;
  int fileSize_ = -1;
  bool thumbnail_ = false;
};

// A decoder chosen by the file's extension alone ("jpg", "jpeg", "jpe", "png",
// any ASCII case). Throws CWarningExp "Unknown filetype: <path>" for any other
// name, and lets a failing decoder's exception through.
std::unique_ptr<Loader> CreateLoader(const std::u16string& path, int scale, bool thumbnail);

// No decoder asks libjpeg or allocates for itself more than this for one
// picture: a file whose header claims an enormous size fails like a damaged
// one instead of exhausting the machine's memory.
constexpr size_t kLoaderMemoryLimit = size_t(1) << 30;

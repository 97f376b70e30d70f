#pragma once
// The writer of one thumbnail-cache entry. Picture loading hands it every row
// it decodes for a thumbnail, and it compresses them into a baseline JPEG at
// ThumbCacheQuality (RGB for 3-component rows, greyscale for 1).
//
// The JPEG is written under a temporary name of this writer's own and renamed
// to the entry's name only once it is complete, closed and synced, so an entry
// name never shows a half-written file, not even to another running instance.
// A finished entry has an ordinary file's mode (0666 less the umask). A writer
// destroyed before its last row leaves nothing behind.
//
// Failures are CWarningExp: "ThumbCacheItem fails" (cannot create the file),
// "ThumbCacheItem fails (error_exit)" (libjpeg refused the parameters or could
// not write; from the constructor or WriteRow).

#include <cstdio>
#include <memory>
#include <string>

#include "images/JpegErrors.h"
#include "platform/FileRewrite.h"

class ThumbCacheItem {
 public:
  // path: the entry's full path; width, height, components: the decoder's
  // decoded size and component count (1 or 3).
  ThumbCacheItem(const std::u16string& path, int width, int height, int components);
  ~ThumbCacheItem();
  ThumbCacheItem(const ThumbCacheItem&) = delete;
  ThumbCacheItem& operator=(const ThumbCacheItem&) = delete;

  // Compresses one row laid out as the decoder delivered it. False when libjpeg
  // took no row (every row was written already).
  bool WriteRow(const unsigned char* row);
  int GetRowsWritten() const { return rowsWritten_; }

 private:
  [[noreturn]] void Fail(const char* message);
  void DestroyCompressor();

  FileRewrite rewrite_;
  JpegErrors errors_;
  jpeg_compress_struct compressor_{};
  bool compressing_ = false;  // the compressor exists and has not failed
  int height_ = 0;
  int rowsWritten_ = 0;
};

// One row into the entry being written, if any. A failed write drops the
// entry (its writer deletes it) and decoding goes on without it.
void WriteEntryRow(std::unique_ptr<ThumbCacheItem>& writer, const unsigned char* row);

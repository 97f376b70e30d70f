#include "images/ThumbCacheItem.h"

#include "images/ThumbCache.h"
#include "runtime/RuntimeValues.h"
#include "util/Exceptions.h"
#include "util/PathConversion.h"

ThumbCacheItem::ThumbCacheItem(const std::u16string& path, int width, int height, int components)
    : height_(height) {
  std::string target;
  if (!WidePathToUtf8(path, &target) ||
      !rewrite_.BeginUnique(target, target + kThumbCacheTemporaryInfix, kThumbCacheTemporarySuffix))
    throw CWarningExp("ThumbCacheItem fails");

  compressor_.err = InitJpegErrors(&errors_);
  compressing_ = CallJpeg(&errors_, [&] {
    jpeg_create_compress(&compressor_);
    jpeg_stdio_dest(&compressor_, rewrite_.Stream());
    compressor_.image_width = static_cast<JDIMENSION>(width);
    compressor_.image_height = static_cast<JDIMENSION>(height);
    compressor_.input_components = components;
    compressor_.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&compressor_);
    jpeg_set_quality(&compressor_, g_runtime.ThumbCacheQuality, TRUE);
    jpeg_start_compress(&compressor_, TRUE);
  });
  if (!compressing_) Fail("ThumbCacheItem fails (error_exit)");
}

ThumbCacheItem::~ThumbCacheItem() {
  bool complete = false;
  if (compressing_) {
    if (rowsWritten_ < height_ && height_ > 0) {
      jpeg_abort_compress(&compressor_);
    } else {
      complete = CallJpeg(&errors_, [&] { jpeg_finish_compress(&compressor_); });
    }
  }
  DestroyCompressor();
  // An entry is an ordinary file of the user's, like the pictures it shows;
  // an unfinished one is removed with the rewrite.
  if (complete) rewrite_.Commit(OrdinaryFileMode());
}

bool ThumbCacheItem::WriteRow(const unsigned char* row) {
  if (!compressing_) return false;
  JDIMENSION taken = 0;
  if (!CallJpeg(&errors_, [&] {
        // libjpeg reads the row and never writes it, but takes no const rows.
        JSAMPROW rows[1] = {const_cast<unsigned char*>(row)};
        taken = jpeg_write_scanlines(&compressor_, rows, 1);
      })) {
    // The destructor deletes the unfinished file.
    DestroyCompressor();
    throw CWarningExp("ThumbCacheItem fails (error_exit)");
  }
  if (taken != 1) return false;
  ++rowsWritten_;
  return true;
}

void ThumbCacheItem::Fail(const char* message) {
  DestroyCompressor();
  rewrite_.Abort();
  throw CWarningExp(message);
}

void ThumbCacheItem::DestroyCompressor() {
  // Harmless on an object a fatal error left half-built, or destroyed already.
  jpeg_destroy_compress(&compressor_);
  compressing_ = false;
}

void WriteEntryRow(std::unique_ptr<ThumbCacheItem>& writer, const unsigned char* row) {
  if (!writer) return;
  bool written = false;
  try {
    written = writer->WriteRow(row);
  } catch (const CWarningExp&) {
  }
  if (!written) writer.reset();
}

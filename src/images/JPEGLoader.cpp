#include "images/JPEGLoader.h"

#include "images/JpegFileSource.h"
#include "images/LoadClock.h"
#include "images/PictureFile.h"
#include "util/Exceptions.h"

JPEGLoader::JPEGLoader(const std::u16string& path, int scale, bool thumbnail)
    : Loader(scale, thumbnail) {
  file_ = OpenPictureFile(path, &fileSize_);
  if (!file_) throw CWarningExp("JPEGLoader fails");

  decompressor_.err = InitJpegErrors(&errors_);
  if (!CallJpeg(&errors_, [&] {
        jpeg_create_decompress(&decompressor_);
        decompressor_.mem->max_memory_to_use = static_cast<long>(kLoaderMemoryLimit);
        UseJpegFileSource(&decompressor_, file_);
      })) {
    Fail("JPEGLoader fails (error_exit)");
  }

  int header = 0;
  if (!CallJpeg(&errors_, [&] { header = jpeg_read_header(&decompressor_, TRUE); })) {
    Fail("JPEGLoader fails (error_exit)");
  }
  if (header != JPEG_HEADER_OK) Fail("JPEGLoader fails (header)");
  originalWidth_ = static_cast<int>(decompressor_.image_width);
  originalHeight_ = static_cast<int>(decompressor_.image_height);

  // Only the scale changes: the output colour space stays libjpeg's default for
  // the file, and so do the DCT method, upsampling and smoothing.
  decompressor_.scale_num = 1;
  decompressor_.scale_denom = static_cast<unsigned>(scale);
  // A plain start of a file of several scans reads the whole file before it
  // returns; in buffered-image mode it returns at once and the scans are
  // taken in by AbsorbInput.
  bool severalScans = false;
  if (!CallJpeg(&errors_, [&] {
        severalScans = jpeg_has_multiple_scans(&decompressor_);
        decompressor_.buffered_image = severalScans;
        jpeg_start_decompress(&decompressor_);
      })) {
    Fail("JPEGLoader fails (error_exit)");
  }
  width_ = static_cast<int>(decompressor_.output_width);
  height_ = static_cast<int>(decompressor_.output_height);
  components_ = decompressor_.output_components;
  absorbed_ = !severalScans;
  // A file of two components has no colour space libjpeg knows and decodes to
  // rows no caller can lay out: it is refused like a header that makes no sense.
  if (components_ != 1 && components_ != 3 && components_ != 4) Fail("JPEGLoader fails (header)");
}

JPEGLoader::~JPEGLoader() { Release(); }

void JPEGLoader::Close() { Release(); }

bool JPEGLoader::ReadRow(unsigned char* buffer) {
  if (!file_) return false;
  if (!absorbed_) AbsorbInput(0, kWholeInputBudget);
  ++row_;
  JDIMENSION delivered = 0;
  if (!CallJpeg(&errors_, [&] {
        JSAMPROW rows[1] = {buffer};
        delivered = jpeg_read_scanlines(&decompressor_, rows, 1);
      })) {
    Fail("JPEGLoader fails (error_exit)");
  }
  return delivered == 1;
}

// Each jpeg_consume_input takes in one row of blocks of one scan, a
// millisecond or so; the one output pass starts only when the end of the file
// has been reached, so its rows are final.
bool JPEGLoader::AbsorbInput(uint32_t start, uint32_t budget) {
  if (absorbed_ || !file_) return true;
  bool reachedEnd = false;
  if (!CallJpeg(&errors_, [&] {
        do {
          reachedEnd = jpeg_consume_input(&decompressor_) == JPEG_REACHED_EOI;
        } while (!reachedEnd && !LoadBudgetSpent(start, budget));
        if (reachedEnd) jpeg_start_output(&decompressor_, decompressor_.input_scan_number);
      })) {
    Fail("JPEGLoader fails (error_exit)");
  }
  absorbed_ = reachedEnd;
  return absorbed_;
}

void JPEGLoader::Fail(const char* message) {
  // The file is closed before the failure is seen, so the caller may at once
  // delete a bad thumbnail-cache entry.
  Release();
  throw CWarningExp(message);
}

void JPEGLoader::Release() {
  if (!file_) return;
  // Destroying also abandons a decompression under way, and is harmless on an
  // object a fatal error left half-built.
  jpeg_destroy_decompress(&decompressor_);
  std::fclose(file_);
  file_ = nullptr;
}

#pragma once
// The decoder for JPEG files: libjpeg shrinks the picture by DCT scaling while
// it decodes (1/2, 1/4, 1/8), and each ReadRow hands out one scanline. Rows are
// RGB for colour files, grey for greyscale ones and 4 components for CMYK and
// YCCK files. A file of several scans (progressive) is decoded in libjpeg's
// buffered-image mode: construction reads the header only, AbsorbInput takes
// the scans in step by step, and one output pass then gives the same rows a
// plain decode gives. Every failure is a CWarningExp: "JPEGLoader fails" (cannot
// open), "JPEGLoader fails (header)", "JPEGLoader fails (error_exit)".

#include <cstdio>
#include <string>

#include "images/JpegErrors.h"
#include "images/Loader.h"

class JPEGLoader : public Loader {
 public:
  JPEGLoader(const std::u16string& path, int scale, bool thumbnail);
  ~JPEGLoader() override;

  void Close() override;
  bool ReadRow(unsigned char* buffer) override;
  bool AbsorbInput(uint32_t start, uint32_t budget) override;

 private:
  [[noreturn]] void Fail(const char* message);
  void Release();

  JpegErrors errors_;
  jpeg_decompress_struct decompressor_{};
  FILE* file_ = nullptr;  // null once released
  bool absorbed_ = true;  // every scan is in and the output pass has begun
};

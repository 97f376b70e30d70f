#pragma once
// The decoder for PNG files. libpng turns every colour type and bit depth into
// 8-bit RGB or 8-bit grey: palettes are expanded, 16-bit samples shortened,
// small grey depths widened, and alpha (also a tRNS chunk's) dropped, not
// composited. It always decodes at full size and reports scale 1.
//
// Interlaced files: no row is final before the seventh pass, so construction
// reads the first six passes into a buffer of the whole picture and ReadRow
// finishes one row at a time.
//
// Construction fails with CWarningExp "PNGLoader fails" (cannot open),
// "PNGLoader fails (header)" (no PNG signature), "PNGLoader fails (epic)"
// (libpng's error); CExp "PNGLoader fails (memory)" when libpng's structures
// cannot be made. A libpng error while rows are read ends the rows: ReadRow
// answers false from then on.

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "images/Loader.h"

class PNGLoader : public Loader {
 public:
  PNGLoader(const std::u16string& path, int scale, bool thumbnail);
  ~PNGLoader() override;

  bool ReadRow(unsigned char* buffer) override;

 private:
  void ReadHeader();
  void ReadEarlyPasses();
  [[noreturn]] void Fail(const char* message);
  void Release();

  png_structp readStruct_ = nullptr;
  png_infop infoStruct_ = nullptr;
  FILE* file_ = nullptr;
  int passes_ = 1;
  size_t rowBytes_ = 0;
  // Interlaced files only: the whole picture, rowBytes_ a row.
  std::vector<unsigned char> rows_;
};

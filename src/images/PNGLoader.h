#pragma once
// The decoder for PNG files. libpng turns every colour type and bit depth into
// 8-bit RGB or 8-bit grey: palettes are expanded, 16-bit samples shortened,
// small grey depths widened, and alpha (also a tRNS chunk's) dropped, not
// composited. It always decodes at full size and reports scale 1.
//
// Interlaced files: no row is final before the seventh pass. The first six
// passes cover the even rows only and are read (by AbsorbInput in steps, or by
// the first ReadRow) into one buffer per even row, made when a pass first
// reaches the row, so memory grows with the rows the file really holds, not
// with the size its header claims. The seventh pass writes the odd rows whole,
// and ReadRow hands out one row at a time. Construction reads the header only.
//
// Construction fails with CWarningExp "PNGLoader fails" (cannot open),
// "PNGLoader fails (header)" (no PNG signature), "PNGLoader fails (epic)"
// (libpng's error); CExp "PNGLoader fails (memory)" when libpng's structures
// cannot be made. A libpng error while rows or early passes are read ends the
// rows: ReadRow answers false from then on.

#include <png.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "images/Loader.h"

class PNGLoader : public Loader {
 public:
  PNGLoader(const std::u16string& path, int scale, bool thumbnail);
  ~PNGLoader() override;

  bool ReadRow(unsigned char* buffer) override;
  bool AbsorbInput(uint32_t start, uint32_t budget) override;

 private:
  void ReadHeader();
  void ReadEarlyPassRows(uint32_t start, uint32_t budget);
  unsigned char* EvenRow(int row);
  [[noreturn]] void Fail(const char* message);
  void Release();

  png_structp readStruct_ = nullptr;
  png_infop infoStruct_ = nullptr;
  FILE* file_ = nullptr;
  int passes_ = 1;
  size_t rowBytes_ = 0;
  // Interlaced files only: the even rows the early passes reached, rowBytes_
  // each (row y at y / 2; null until reached, and again once handed out), and
  // how far the early passes have been read.
  std::vector<std::unique_ptr<unsigned char[]>> evenRows_;
  int earlyPass_ = 0;
  int earlyRow_ = 0;
};

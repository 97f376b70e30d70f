#pragma once
// Picture files made on the fly by tests and benchmarks: JPEGs written with
// libjpeg and PNGs with libpng, their pixels drawn from one fixed pattern that
// the tests can recompute.

#include <string>
#include <vector>

// Sample c of pixel (x, y) of the pattern, one of `levels` values (0 to
// levels − 1): a gradient with some texture, so that it compresses like a
// picture and every row and column differs.
unsigned PatternSample(int x, int y, int c, unsigned levels);

struct JpegFixture {
  JpegFixture(int width, int height, int components) : width(width), height(height), components(components) {}

  int width;
  int height;
  int components;  // 1 grey, 3 RGB, 4 CMYK (stored as Adobe writes it), 2 of no known colour space
  bool ycck = false;   // 4 components kept in the YCCK colour space
  bool progressive = false;
  bool fullChroma = false;  // colour sampled 4:4:4 instead of libjpeg's default 4:2:0
  int quality = 90;
  // When not empty, every pixel has these samples instead of the pattern.
  std::vector<unsigned char> color;
  // The last lowerRows rows have these samples instead (when lowerRows > 0).
  std::vector<unsigned char> lowerColor;
  int lowerRows = 0;
};

// Throws std::runtime_error when the file cannot be written.
void WriteJpeg(const std::string& path, const JpegFixture& fixture);

// The bytes of a progressive JPEG with its second scan made invalid (an AC
// scan starting at the DC coefficient): the header reads, and decoding fails
// in that scan. Throws std::runtime_error when there is no second scan.
std::string WithInvalidSecondScan(std::string progressiveJpeg);

struct PngFixture {
  explicit PngFixture(int width, int height, int colorType = 2, int bitDepth = 8)
      : width(width), height(height), colorType(colorType), bitDepth(bitDepth) {}

  int width;
  int height;
  int colorType;  // PNG_COLOR_TYPE_* (0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA)
  int bitDepth;
  bool interlaced = false;
  bool transparency = false;  // adds a tRNS chunk (grey, RGB and palette files)
};

// The image data is split into many small IDAT chunks, so that a file cut
// short still holds whole chunks of its first rows.
void WritePng(const std::string& path, const PngFixture& fixture);

// A black 8-bit RGB PNG whose header claims width × height pixels (Adam7 when
// interlaced) but whose image data ends after its first `rows` rows (rows of
// the first pass when interlaced): a file of a few hundred bytes that claims
// gigabytes.
void WritePngClaimingSize(const std::string& path, int width, int height, bool interlaced, int rows);

// What a decoder delivering 8-bit grey or RGB without alpha must give for the
// fixture, row after row.
std::vector<unsigned char> ExpectedPngPixels(const PngFixture& fixture);
// 1 for the grey colour types, 3 for the others.
int ExpectedPngComponents(const PngFixture& fixture);

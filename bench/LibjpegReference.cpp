/*
 * Wraps libjpeg-turbo's decompressor. Each entry point opens a source, either a file through Open
 * or a memory buffer, points a Decompressor at it, and then runs Decode or reads only the header.
 * Decode's row callback lets the throwaway decodes overwrite one scratch row, while the square
 * decode writes each scanline into its place in the caller's buffer.
 */
#include "LibjpegReference.h"

#include <jpeglib.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// libjpeg's default error handling, which ends the process on a bad file, is
// kept: the benchmarks only decode files they wrote themselves.
struct Decompressor {
  Decompressor() {
    // The error manager is set before jpeg_create_decompress, so errors raised during creation
    // already have a handler.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
  }
  ~Decompressor() { jpeg_destroy_decompress(&info); }

  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
};

// Each row goes to row(y), or to one scratch row when that gives nullptr. An
// RGB decode fits a square of `side` pixels, or throws.
template <typename RowTarget>
void Decode(jpeg_decompress_struct& info, unsigned scale, unsigned side, RowTarget row) {
  jpeg_read_header(&info, TRUE);
  if (side != 0) info.out_color_space = JCS_RGB;
  info.scale_num = 1;
  info.scale_denom = scale;
  // Fills output_width and output_height for the 1/scale ratio before decoding starts, so the size
  // check below throws with nothing decoded; for example, 4000×3000 at scale 8 gives 500×375.
  jpeg_calc_output_dimensions(&info);
  if (side != 0 && (info.output_width > side || info.output_height > side))
    throw std::runtime_error("the picture is larger than its square");
  jpeg_start_decompress(&info);
  // Sized from output_components, so a decode with side 0 keeps the file's own colour space: one
  // byte per pixel for a grey picture, three for RGB.
  std::vector<unsigned char> scratch(info.output_width * static_cast<unsigned>(info.output_components));
  while (info.output_scanline < info.output_height) {
    unsigned char* target = row(info.output_scanline);
    JSAMPROW rows[1] = {target ? target : scratch.data()};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
}

std::unique_ptr<FILE, int (*)(FILE*)> Open(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot open " + path);
  return file;
}

}  // namespace

void DecodeWithLibjpeg(const std::string& path, unsigned scale) {
  // The file is opened before the Decompressor is built, so the decompressor is destroyed first
  // and the file is closed after it.
  const auto file = Open(path);
  Decompressor d;
  jpeg_stdio_src(&d.info, file.get());
  Decode(d.info, scale, 0, [](unsigned) -> unsigned char* { return nullptr; });
}

void DecodeWithLibjpeg(const unsigned char* bytes, size_t size, unsigned scale) {
  Decompressor d;
  jpeg_mem_src(&d.info, bytes, static_cast<unsigned long>(size));
  Decode(d.info, scale, 0, [](unsigned) -> unsigned char* { return nullptr; });
}

void DecodeWithLibjpeg(const std::string& path, unsigned char* square, unsigned side) {
  const auto file = Open(path);
  Decompressor d;
  jpeg_stdio_src(&d.info, file.get());
  Decode(d.info, 1, side, [&](unsigned y) { return square + static_cast<size_t>(y) * side * 3; });
}

void ReadJpegSize(const std::string& path, unsigned* width, unsigned* height) {
  const auto file = Open(path);
  Decompressor d;
  jpeg_stdio_src(&d.info, file.get());
  jpeg_read_header(&d.info, TRUE);
  *width = d.info.image_width;
  *height = d.info.image_height;
}

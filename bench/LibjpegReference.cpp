#include "LibjpegReference.h"

#include <jpeglib.h>

#include <cstdio>
#include <vector>

void DecodeWithLibjpeg(const std::string& path, unsigned scale) {
  FILE* file = std::fopen(path.c_str(), "rb");
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.scale_num = 1;
  info.scale_denom = scale;
  jpeg_start_decompress(&info);
  std::vector<unsigned char> row(info.output_width * static_cast<unsigned>(info.output_components));
  JSAMPROW rows[1] = {row.data()};
  while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, rows, 1);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
}

#pragma once
// The reference the picture decoders are measured against: libjpeg-turbo
// called directly, with nothing of the program's around it. A file that
// cannot be opened or decoded throws std::runtime_error.

#include <cstddef>
#include <string>

// Decodes the JPEG file at 1/scale, its rows thrown away.
void DecodeWithLibjpeg(const std::string& path, unsigned scale);
// The same for a JPEG held in memory.
void DecodeWithLibjpeg(const unsigned char* bytes, size_t size, unsigned scale);
// The size of the JPEG file, read from its header.
void ReadJpegSize(const std::string& path, unsigned* width, unsigned* height);
// Decodes the JPEG file whole into the top-left corner of an RGB square of
// side × side pixels; a larger picture throws before anything is decoded.
void DecodeWithLibjpeg(const std::string& path, unsigned char* square, unsigned side);

#pragma once
// What the decoder tests share: reading every row of a decoder, counting open
// files, decoding with libjpeg-turbo's own djpeg for reference.

#include <string>
#include <vector>

#include "images/Loader.h"

// Every row the decoder delivers, in order; stops at the first false.
std::vector<unsigned char> ReadAllRows(Loader& loader);

// The number of descriptors this process has open.
int OpenFileCount();

struct PnmImage {
  int width = 0;
  int height = 0;
  int components = 0;
  std::vector<unsigned char> pixels;
};

// djpeg's decode of a JPEG file at 1/scale, as binary PGM or PPM.
PnmImage DecodeWithDjpeg(const std::string& path, int scale);

/*
 * Decoder test helpers: collecting every row a Loader delivers into one buffer, counting this
 * process's open descriptors, and decoding a JPEG with djpeg into a PnmImage for comparison.
 */
#include "DecodeHelpers.h"

#include <dirent.h>

#include <sstream>
#include <stdexcept>

#include "support/IptcFixtures.h"

std::vector<unsigned char> ReadAllRows(Loader& loader) {
  const size_t rowBytes = static_cast<size_t>(loader.GetWidth() * loader.GetComponents());
  std::vector<unsigned char> pixels;
  std::vector<unsigned char> row(rowBytes);
  // Stops at the declared height even if ReadRow would keep returning true.
  while (loader.GetCurrentRow() < loader.GetHeight() && loader.ReadRow(row.data())) {
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return pixels;
}

int OpenFileCount() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  // Skips the . and .. entries; the count includes the descriptor opendir holds itself.
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.') ++count;
  }
  closedir(dir);
  return count;
}

PnmImage DecodeWithDjpeg(const std::string& path, int scale) {
  const std::string bytes =
      CommandOutput("djpeg -pnm -scale 1/" + std::to_string(scale) + " '" + path + "'");
  std::istringstream in(bytes);
  std::string magic;
  int maxValue = 0;
  PnmImage image;
  in >> magic >> image.width >> image.height >> maxValue;
  in.get();  // the one white-space byte before the samples
  if ((magic != "P5" && magic != "P6") || maxValue != 255) throw std::runtime_error("unexpected djpeg output");
  image.components = magic == "P5" ? 1 : 3;
  const size_t size = static_cast<size_t>(image.width * image.height * image.components);
  // Samples are the last width * height * components bytes of the output, 48 for a 4 by 4 P6
  // image, so no header text is copied.
  image.pixels.assign(bytes.end() - static_cast<std::ptrdiff_t>(size), bytes.end());
  return image;
}

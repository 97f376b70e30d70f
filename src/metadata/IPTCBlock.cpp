/*
 * Loads a JPEG's Photoshop 3.0 block into a fixed buffer and parses its IPTC resource, and turns
 * one dataset's value into UTF-16 text. LoadIptcBlock fills the IptcBlock that the reader and
 * writer share, and DatasetText then converts each dataset it holds.
 */
#include "metadata/IPTCBlock.h"

#include <libiptcdata/iptc-jpeg.h>

#include <cstdio>

#include "platform/FileSystem.h"
#include "util/TextConversion.h"

IptcBlockLoad LoadIptcBlock(const std::string& path, IptcBlock* block) {
  FILE* file = OpenRegularFileStream(path);
  if (!file) return IptcBlockLoad::CannotOpen;
  // The buffer is sized before the read, so the library fills at most kPhotoshopBlockSize bytes; a
  // negative length marks an error and maps to Malformed.
  block->photoshop.assign(kPhotoshopBlockSize, 0);
  const int length = iptc_jpeg_read_ps3(file, block->photoshop.data(), kPhotoshopBlockSize);
  fclose(file);
  if (length < 0) return IptcBlockLoad::Malformed;
  block->photoshopLength = static_cast<unsigned>(length);
  // A length of 0 means the file has no block; the load counts as Loaded and data stays null.
  if (length == 0) return IptcBlockLoad::Loaded;
  unsigned iptcLength = 0;
  const int offset = iptc_jpeg_ps3_find_iptc(block->photoshop.data(), block->photoshopLength, &iptcLength);
  if (offset < 0) return IptcBlockLoad::Malformed;
  // An offset of 0 means the block has no IPTC resource, so data stays null.
  if (offset > 0) block->data.reset(iptc_data_new_from_data(block->photoshop.data() + offset, iptcLength));
  return IptcBlockLoad::Loaded;
}

bool DatasetText(IptcDataSet* dataset, unsigned bufferSize, std::u16string* text) {
  const IptcFormat format = iptc_dataset_get_format(dataset);
  if (format == IPTC_FORMAT_BYTE || format == IPTC_FORMAT_SHORT || format == IPTC_FORMAT_LONG) return false;
  std::vector<char> buffer(bufferSize, 0);
  if (format == IPTC_FORMAT_BINARY) {
    iptc_dataset_get_as_str(dataset, buffer.data(), bufferSize);
  } else {
    iptc_dataset_get_data(dataset, reinterpret_cast<unsigned char*>(buffer.data()), bufferSize);
  }
  // Forcing the last byte to NUL ends the string even when the value fills the buffer; with 4096
  // bytes, at most 4095 are kept.
  buffer.back() = 0;
  *text = Utf8ToUtf16(std::string(buffer.data()));
  return true;
}

#pragma once
// What the IPTC reader and writer share: loading the Photoshop 3.0 block of a
// JPEG file and its IPTC data, and turning a dataset's value into text.

#include <libiptcdata/iptc-data.h>

#include <memory>
#include <string>
#include <vector>

constexpr unsigned kPhotoshopBlockSize = 65536;
// ReadIPTC sees a dataset's value through a buffer of this size; the writer
// must judge "unchanged" through the same one.
constexpr unsigned kRecordValueBufferSize = 4096;

struct IptcDataRelease {
  void operator()(IptcData* data) const { iptc_data_unref(data); }
};
using IptcDataPtr = std::unique_ptr<IptcData, IptcDataRelease>;

struct IptcBlock {
  std::vector<unsigned char> photoshop;  // the APP13 Photoshop block, kPhotoshopBlockSize bytes
  unsigned photoshopLength = 0;          // 0: the file has none
  IptcDataPtr data;                      // null: no IPTC resource, or its bytes do not parse
};

enum class IptcBlockLoad {
  CannotOpen,
  Malformed,  // no JPEG, a malformed Photoshop block or IPTC resource, or a block over the buffer
  Loaded,
};

// Reads the block of the file at a UTF-8 path; the file is closed on return.
IptcBlockLoad LoadIptcBlock(const std::string& path, IptcBlock* block);

// A dataset's value as the readers see it: binary data as the library's hex
// text, anything else as its raw bytes, cut to bufferSize - 1 bytes and at the
// first NUL, decoded as UTF-8. False for numbers, which are not text.
bool DatasetText(IptcDataSet* dataset, unsigned bufferSize, std::u16string* text);

#pragma once
// The band of rows a picture is being decoded into: its columns cut into
// strips of power-of-two widths, each with a buffer of bandHeight rows, and the
// row the decoder writes into. It exists only while the picture loads, so a
// view of thousands of pictures keeps none of it; the pictures themselves
// stay small records.

#include <cstdint>
#include <memory>

constexpr int kMaxStrips = 256;

struct LoadingBand {
  // Strip i is stripWidths[i] pixels wide and owns stripWidths[i] x bandHeight
  // x 4 bytes, of which the rows use 3 bytes a pixel (row r at r x width x 3).
  // Strips 0 to stripCount - 1 exist; the rest have no buffer.
  std::unique_ptr<uint8_t[]> stripBuffers[kMaxStrips];
  int stripWidths[kMaxStrips] = {};
  // Rows were copied into the strip since its last tile.
  bool stripDirty[kMaxStrips] = {};
  int stripCount = 0;
  int bandHeight = 0;
  // The strip buffers are made without clearing; rows 0 to this - 1 of each
  // have been written or cleared since.
  int stripRowsSet = 0;
  // One decoded row as the decoder delivers it.
  std::unique_ptr<uint8_t[]> rowBuffer;
};

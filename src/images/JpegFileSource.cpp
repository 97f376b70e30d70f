/*
 * Feeds libjpeg from a caller's open FILE. UseJpegFileSource allocates the source and its buffer
 * in the decompressor's permanent pool and installs the callbacks. libjpeg calls FillInputBuffer
 * when its bytes run out, and SkipInputData to pass over data. startOfFile is set on install and
 * by InitSource; it makes the next fill a header-sized read, and an empty read there fatal.
 */
#include "images/JpegFileSource.h"

#include <jerror.h>

namespace {

constexpr size_t kInputBuffer = 64 * 1024;
// The first read takes what a header usually needs, no more: a decoder opened
// only to learn the picture's size reads little of the file.
constexpr size_t kFirstRead = 4 * 1024;

struct FileSource {
  jpeg_source_mgr manager;  // first, so libjpeg's src pointer is also ours
  FILE* file;
  JOCTET* buffer;
  bool startOfFile;
};

FileSource* SourceOf(j_decompress_ptr decompressor) { return reinterpret_cast<FileSource*>(decompressor->src); }

void InitSource(j_decompress_ptr decompressor) { SourceOf(decompressor)->startOfFile = true; }

boolean FillInputBuffer(j_decompress_ptr decompressor) {
  FileSource* source = SourceOf(decompressor);
  // Both read sizes fit the one kInputBuffer-sized buffer.
  size_t bytes = std::fread(source->buffer, 1, source->startOfFile ? kFirstRead : kInputBuffer, source->file);
  if (bytes == 0) {
    // No bytes at the start is fatal: ERREXIT jumps back to CallJpeg. Later, a two-byte end marker
    // lets libjpeg finish the rows it has.
    if (source->startOfFile) ERREXIT(decompressor, JERR_INPUT_EMPTY);
    WARNMS(decompressor, JWRN_JPEG_EOF);
    source->buffer[0] = 0xFF;
    source->buffer[1] = JPEG_EOI;
    bytes = 2;
  }
  source->manager.next_input_byte = source->buffer;
  source->manager.bytes_in_buffer = bytes;
  source->startOfFile = false;
  return TRUE;
}

void SkipInputData(j_decompress_ptr decompressor, long count) {
  jpeg_source_mgr& manager = SourceOf(decompressor)->manager;
  if (count <= 0) return;
  // Skipping 5000 with 1000 buffered: count drops to 4000, a refill follows, then the pointer
  // steps 4000 bytes on.
  while (count > static_cast<long>(manager.bytes_in_buffer)) {
    count -= static_cast<long>(manager.bytes_in_buffer);
    FillInputBuffer(decompressor);
  }
  manager.next_input_byte += count;
  manager.bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

}  // namespace

void UseJpegFileSource(j_decompress_ptr decompressor, FILE* file) {
  const j_common_ptr common = reinterpret_cast<j_common_ptr>(decompressor);
  auto* source =
      static_cast<FileSource*>((*decompressor->mem->alloc_small)(common, JPOOL_PERMANENT, sizeof(FileSource)));
  source->buffer = static_cast<JOCTET*>((*decompressor->mem->alloc_small)(common, JPOOL_PERMANENT, kInputBuffer));
  source->file = file;
  source->startOfFile = true;
  source->manager.init_source = InitSource;
  source->manager.fill_input_buffer = FillInputBuffer;
  source->manager.skip_input_data = SkipInputData;
  source->manager.resync_to_restart = jpeg_resync_to_restart;
  source->manager.term_source = TermSource;
  source->manager.bytes_in_buffer = 0;
  source->manager.next_input_byte = nullptr;
  decompressor->src = &source->manager;
}

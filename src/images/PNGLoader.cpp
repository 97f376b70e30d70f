#include "images/PNGLoader.h"

#include <csetjmp>
#include <cstring>
#include <new>

#include "images/LoadClock.h"
#include "images/PictureFile.h"
#include "util/Exceptions.h"

namespace {

// libpng must not return from its error handler, and a C++ exception must not
// unwind through its C frames: the handler jumps back to CallPng, whose caller
// then reports the failure. Nothing is printed.
[[noreturn]] void JumpOutOfLibpng(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void IgnoreWarning(png_structp, png_const_charp) {}

// Runs the libpng calls in `call`; false when libpng raised an error in them.
// `call` may hold nothing that needs destroying.
template <typename Call>
bool CallPng(png_structp png, Call call) {
  if (setjmp(png_jmpbuf(png))) return false;
  call();
  return true;
}

}  // namespace

PNGLoader::PNGLoader(const std::u16string& path, int, bool thumbnail) : Loader(1, thumbnail) {
  file_ = OpenPictureFile(path, &fileSize_);
  if (!file_) throw CWarningExp("PNGLoader fails");

  png_byte signature[8];
  if (std::fread(signature, 1, sizeof signature, file_) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0) {
    Fail("PNGLoader fails (header)");
  }

  readStruct_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOutOfLibpng, IgnoreWarning);
  if (readStruct_) infoStruct_ = png_create_info_struct(readStruct_);
  if (!infoStruct_) {
    Release();
    throw CExp("PNGLoader fails (memory)");
  }

  if (!CallPng(readStruct_, [this] { ReadHeader(); })) Fail("PNGLoader fails (epic)");
  width_ = originalWidth_ = static_cast<int>(png_get_image_width(readStruct_, infoStruct_));
  height_ = originalHeight_ = static_cast<int>(png_get_image_height(readStruct_, infoStruct_));
  components_ = png_get_channels(readStruct_, infoStruct_);
  rowBytes_ = png_get_rowbytes(readStruct_, infoStruct_);
  // The caller's row buffer holds width × components bytes and libpng writes
  // whole transformed rows into it: any other row size must never get that far.
  if ((components_ != 1 && components_ != 3) ||
      rowBytes_ != static_cast<size_t>(width_) * static_cast<size_t>(components_)) {
    Fail("PNGLoader fails (epic)");
  }

  if (passes_ > 1 && rowBytes_ > kLoaderMemoryLimit / static_cast<size_t>(height_)) {
    Fail("PNGLoader fails (epic)");
  }
}

PNGLoader::~PNGLoader() { Release(); }

bool PNGLoader::ReadRow(unsigned char* buffer) {
  if (!readStruct_ || row_ >= height_) return false;
  if (earlyPass_ < passes_ - 1) {
    AbsorbInput(0, kWholeInputBudget);
    if (!readStruct_) return false;
  }
  // The last pass writes an odd row whole and passes an even row by: the
  // early passes finished that one.
  const bool finished = passes_ > 1 && row_ % 2 == 0;
  if (!CallPng(readStruct_, [&] { png_read_row(readStruct_, finished ? nullptr : buffer, nullptr); })) {
    // Damaged image data: the rows end here, as they do for a truncated JPEG.
    Release();
    return false;
  }
  if (finished) {
    std::unique_ptr<unsigned char[]>& even = evenRows_[static_cast<size_t>(row_ / 2)];
    std::memcpy(buffer, even.get(), rowBytes_);
    even.reset();
  }
  ++row_;
  return true;
}

void PNGLoader::ReadHeader() {
  png_init_io(readStruct_, file_);
  png_set_sig_bytes(readStruct_, 8);
  // Texts, calibration, suggested palettes and Exif data are never shown.
  // libpng would allocate (and for some clear) whatever length such a chunk
  // claims, up to 2 GiB, before finding the file too short; skipped, a chunk
  // costs only the bytes it has.
  static const png_byte kUnusedChunks[] = {'t', 'E', 'X', 't', '\0', 'z', 'T', 'X', 't', '\0',
                                           'i', 'T', 'X', 't', '\0', 'p', 'C', 'A', 'L', '\0',
                                           's', 'C', 'A', 'L', '\0', 's', 'P', 'L', 'T', '\0',
                                           'e', 'X', 'I', 'f', '\0'};
  png_set_keep_unknown_chunks(readStruct_, PNG_HANDLE_CHUNK_NEVER, kUnusedChunks,
                              sizeof kUnusedChunks / 5);
  png_read_info(readStruct_, infoStruct_);
  const int colorType = png_get_color_type(readStruct_, infoStruct_);
  const int bitDepth = png_get_bit_depth(readStruct_, infoStruct_);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(readStruct_);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(readStruct_);
  png_set_strip_alpha(readStruct_);
  if (bitDepth == 16) png_set_strip_16(readStruct_);
  if (png_get_interlace_type(readStruct_, infoStruct_) == PNG_INTERLACE_ADAM7) {
    passes_ = png_set_interlace_handling(readStruct_);
  }
  png_read_update_info(readStruct_, infoStruct_);
}

// A failure here ends the rows as one met in ReadRow does: the decoder is
// released and ReadRow answers false.
bool PNGLoader::AbsorbInput(uint32_t start, uint32_t budget) {
  if (!readStruct_ || earlyPass_ >= passes_ - 1) return true;
  bool read = false;
  try {
    read = CallPng(readStruct_, [&] { ReadEarlyPassRows(start, budget); });
  } catch (const std::bad_alloc&) {
  }
  if (!read) {
    Release();
    return true;
  }
  return earlyPass_ >= passes_ - 1;
}

void PNGLoader::ReadEarlyPassRows(uint32_t start, uint32_t budget) {
  do {
    // libpng writes into a row only in the passes that hold some of its
    // pixels, and passes the others by without looking at the buffer.
    unsigned char* target = PNG_ROW_IN_INTERLACE_PASS(earlyRow_, earlyPass_) ? EvenRow(earlyRow_) : nullptr;
    png_read_row(readStruct_, target, nullptr);
    if (++earlyRow_ == height_) {
      earlyRow_ = 0;
      ++earlyPass_;
    }
  } while (earlyPass_ < passes_ - 1 && !LoadBudgetSpent(start, budget));
}

// Made when a pass first reaches the row, and not cleared: the first pass
// that reaches an even row holds its first pixel, libpng writes the pixels of
// each pass in place (every sample is a whole byte after the transformations
// asked for), and by the end of the sixth pass every byte of the row is
// written. Rows are handed out only after that.
unsigned char* PNGLoader::EvenRow(int row) {
  const size_t index = static_cast<size_t>(row / 2);
  if (index >= evenRows_.size()) evenRows_.resize(index + 1);
  if (!evenRows_[index]) evenRows_[index].reset(new unsigned char[rowBytes_]);
  return evenRows_[index].get();
}

void PNGLoader::Fail(const char* message) {
  // Everything is released before the failure is seen, so the caller may at
  // once delete, move or rewrite the file.
  Release();
  throw CWarningExp(message);
}

void PNGLoader::Release() {
  if (readStruct_) png_destroy_read_struct(&readStruct_, infoStruct_ ? &infoStruct_ : nullptr, nullptr);
  readStruct_ = nullptr;
  infoStruct_ = nullptr;
  if (file_) std::fclose(file_);
  file_ = nullptr;
  evenRows_ = std::vector<std::unique_ptr<unsigned char[]>>();
}

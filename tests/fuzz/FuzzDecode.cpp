#include "FuzzDecode.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "images/CmykToRgb.h"
#include "images/LoadClock.h"
#include "images/Loader.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

// The input lives in memory and is reached through a symbolic link with the
// decoder's extension: rewriting a disk file for every input would make the
// file system, not the decoder, the bottleneck.
class InputFile {
 public:
  explicit InputFile(const char* extension) {
    const char* base = std::getenv("LUMISTO_TEST_WORK");
    if (!base) base = std::getenv("TMPDIR");
    folder_ = std::string(base ? base : "/tmp") + "/fuzz.XXXXXX";
    fd_ = memfd_create("fuzz-input", MFD_CLOEXEC);
    if (!mkdtemp(folder_.data()) || fd_ < 0) std::abort();
    link_ = folder_ + "/input." + extension;
    if (symlink(("/proc/self/fd/" + std::to_string(fd_)).c_str(), link_.c_str()) != 0) std::abort();
  }
  ~InputFile() {
    unlink(link_.c_str());
    rmdir(folder_.c_str());
    close(fd_);
  }

  // Replaces the content and returns the path to open.
  const std::string& Hold(const uint8_t* data, size_t size) {
    if (ftruncate(fd_, 0) != 0) std::abort();
    if (size > 0 && pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    return link_;
  }

 private:
  std::string folder_;
  std::string link_;
  int fd_ = -1;
};

}  // namespace

void DecodeFuzzInput(const uint8_t* data, size_t size, const char* extension) {
  static InputFile input(extension);
  const std::string& path = input.Hold(data, size);

  // The last byte picks the scale, so every scale gets its share of inputs.
  const int scale = 1 << (size > 0 ? data[size - 1] % 4 : 0);
  try {
    std::unique_ptr<Loader> loader = CreateLoader(Utf8ToUtf16(path), scale, false);
    // A few steps of taking the input in, as picture loading takes it; the
    // first row takes in the rest.
    for (int step = 0; step < 16 && !loader->AbsorbInput(LoadTicks(), 0); ++step) {
    }
    const size_t width = static_cast<size_t>(loader->GetWidth());
    std::vector<unsigned char> row(width * static_cast<size_t>(loader->GetComponents()));
    // Headers may claim pictures of billions of pixels; a million samples
    // reach every part of the decoders.
    size_t budget = size_t(1) << 20;
    while (loader->GetCurrentRow() < loader->GetHeight() && budget >= row.size() &&
           loader->ReadRow(row.data())) {
      if (loader->GetComponents() == 4) CmykRowToRgb(row.data(), row.data(), static_cast<int>(width));
      budget -= row.size() + 1;
    }
    loader->Close();
  } catch (const CWarningExp&) {
  }
}

#include "images/PictureFile.h"

#include <cstdint>

#include "platform/FileSystem.h"
#include "util/TextConversion.h"

bool FileSystemPath(const std::u16string& path, std::string* native) {
  if (path.find(u'\0') != std::u16string::npos) return false;
  *native = Utf16ToUtf8(path);
  // The conversion stops at the first ill-formed unit; only a round trip shows
  // that nothing was cut off.
  return Utf8ToUtf16(*native) == path;
}

FILE* OpenPictureFile(const std::u16string& path, int* fileSize) {
  *fileSize = -1;
  std::string native;
  if (!FileSystemPath(path, &native)) return nullptr;
  FILE* file = OpenRegularFileStream(native);
  FileStatus status;
  if (file && StatPath(native, &status)) {
    *fileSize = static_cast<int>(static_cast<uint32_t>(status.size));
  }
  return file;
}

/*
 * The size is recorded before opening, so it is set even when the open fails.
 */
#include "images/PictureFile.h"

#include "platform/FileSystem.h"
#include "util/FileQueries.h"
#include "util/PathConversion.h"

FILE* OpenPictureFile(const std::u16string& path, int* fileSize) {
  *fileSize = GetFileSizeByPath(path);
  std::string native;
  if (!WidePathToUtf8(path, &native)) return nullptr;
  return OpenRegularFileStream(native);
}

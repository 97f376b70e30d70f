#include "util/FileQueries.h"

#include <cerrno>

#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "util/PathConversion.h"
#include "util/TextConversion.h"

namespace {

// Paths that cannot be named on disk (ill-formed UTF-16, a zero unit) are
// reported as not found rather than shortened into some other path.
bool StatWidePath(const std::u16string& path, FileStatus* status) {
  std::string utf8;
  return WidePathToUtf8(path, &utf8) && StatPath(utf8, status);
}

// A path that cannot be named on disk fails as an ill-formed name.
std::u16string OpenFailure(const std::u16string& path, int (*attempt)(const std::string&)) {
  std::string utf8;
  const int error = WidePathToUtf8(path, &utf8) ? attempt(utf8) : EILSEQ;
  return error ? Utf8ToUtf16(ErrorText(error)) : std::u16string();
}

}  // namespace

int GetFileModifiedTime(const std::u16string& path) {
  FileStatus status;
  if (!StatWidePath(path, &status)) return -1;
  return static_cast<int>(status.modified);
}

bool FileExists(const std::u16string& path, int time) {
  std::string utf8;
  return WidePathToUtf8(path, &utf8) && FileExists(utf8, time);
}

bool FileExists(const std::string& path, int time) {
  if (!path.empty() && path.back() == kPathSeparatorChar) return false;
  FileStatus status;
  if (!StatPath(path, &status)) return false;
  return time <= 0 || static_cast<int>(status.modified) == time;
}

bool SetFileModifiedTime(const std::u16string& path, int time) {
  // The result of setting the time is reported: a file the process may write
  // but does not own cannot be given a time, and callers must know that.
  std::string utf8;
  return WidePathToUtf8(path, &utf8) && SetModifiedTime(utf8, time);
}

bool IsDirectory(const std::u16string& path) {
  FileStatus status;
  return StatWidePath(path, &status) && status.isDirectory;
}

int GetFileSizeByPath(const std::u16string& path) {
  FileStatus status;
  if (!StatWidePath(path, &status)) return -1;
  return static_cast<int>(static_cast<uint32_t>(status.size));
}

std::u16string FolderOpenFailure(const std::u16string& folder) { return OpenFailure(folder, FolderOpenError); }

std::u16string FileOpenFailure(const std::u16string& path) { return OpenFailure(path, FileOpenError); }

std::u16string PathTooLongText() { return Utf8ToUtf16(ErrorText(ENAMETOOLONG)); }

std::u16string GetFullPath(const std::u16string& path) {
  const size_t kMaxLength = 499;
  std::string utf8;
  if (path.empty() || !WidePathToUtf8(path, &utf8)) return std::u16string();
  std::u16string full;
  // The current folder may have a name that is not UTF-8.
  if (!Utf8PathToWide(LexicalFullPath(utf8), &full) || full.size() >= kMaxLength) return std::u16string();
  return full;
}

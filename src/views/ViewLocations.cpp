#include "views/ViewLocations.h"

#include "platform/PathText.h"
#include "util/FileQueries.h"

std::u16string ViewFolderOf(const std::u16string& path) {
  const size_t slash = path.rfind(kPathSeparator);
  if (slash == std::u16string::npos) return path;
  if (slash == 0) return std::u16string(1, kPathSeparator);
  return path.substr(0, slash);
}

// The separator appended makes the loader take the folder itself, not its
// parent.
std::u16string LocationToLoad(std::u16string text) {
  while (!text.empty() && text.back() == kPathSeparator) text.pop_back();
  if (text.find(kPathSeparator) == std::u16string::npos) return GetFullPath(text + kPathSeparator);
  text = GetFullPath(text);
  if (text.empty() || !IsDirectory(text)) return std::u16string();
  return text + kPathSeparator;
}

std::u16string ParentLocation(const std::u16string& title) {
  const size_t slash = title.rfind(kPathSeparator);
  if (slash == std::u16string::npos || title.size() == 1) return std::u16string();
  return title.substr(0, slash + 1);
}

FirstLocation FirstLocationOf(const std::u16string& fullPath) {
  FirstLocation first;
  if (fullPath.empty()) return first;
  if (IsDirectory(fullPath)) {
    first.path = fullPath.back() == kPathSeparator ? fullPath : fullPath + kPathSeparator;
    return first;
  }
  if (fullPath.back() == kPathSeparator || !IsDirectory(ViewFolderOf(fullPath))) return first;
  first.path = fullPath;
  first.fromFile = true;
  return first;
}

/*
 * Works out which folder texts a view opens and what the status line reports when a path fails.
 * ViewFolderOf and CannotOpenText are the shared helpers; LocationToLoad, ParentLocation and
 * FirstLocationOf combine them with the file queries.
 */
#include "views/ViewLocations.h"

#include "platform/PathText.h"
#include "util/FileQueries.h"

std::u16string ViewFolderOf(const std::u16string& path) {
  const size_t slash = path.rfind(kPathSeparator);
  if (slash == std::u16string::npos) return path;
  // "/cat" gives "/" rather than the empty text.
  if (slash == 0) return std::u16string(1, kPathSeparator);
  return path.substr(0, slash);
}

std::u16string CannotOpenText(const std::u16string& path, const std::u16string& reason) {
  if (reason.empty()) return std::u16string();
  return u"Cannot open " + path + u": " + reason;
}

// The separator appended makes the loader take the folder itself, not its
// parent.
TypedLocation LocationToLoad(std::u16string text) {
  while (!text.empty() && text.back() == kPathSeparator) text.pop_back();
  TypedLocation location;
  const bool bareName = text.find(kPathSeparator) == std::u16string::npos;
  // An empty full path is reported with the too-long text, and nothing is loaded.
  const std::u16string full = GetFullPath(bareName ? text + kPathSeparator : text);
  if (full.empty()) {
    location.failure = CannotOpenText(text, PathTooLongText());
    return location;
  }
  const std::u16string folder = bareName ? ViewFolderOf(full) : full;
  // A bare name always loads; any other text loads only when the full path is an existing
  // directory.
  if (bareName || IsDirectory(full)) location.load = bareName ? full : full + kPathSeparator;
  // The failure is filled even when load is set, so a folder can be loaded and its listing problem
  // still reported.
  location.failure = CannotOpenText(folder, FolderOpenFailure(folder));
  return location;
}

std::u16string ParentLocation(const std::u16string& title) {
  const size_t slash = title.rfind(kPathSeparator);
  // "/" alone and a title without a separator give "".
  if (slash == std::u16string::npos || title.size() == 1) return std::u16string();
  // The trailing separator is kept: "/a/b" gives "/a/".
  return title.substr(0, slash + 1);
}

FirstLocation FirstLocationOf(const std::u16string& fullPath) {
  FirstLocation first;
  if (fullPath.empty()) return first;
  if (IsDirectory(fullPath)) {
    first.path = fullPath.back() == kPathSeparator ? fullPath : fullPath + kPathSeparator;
    first.failure = CannotOpenText(fullPath, FolderOpenFailure(fullPath));
    return first;
  }
  const std::u16string folder = ViewFolderOf(fullPath);
  // A path ending in a separator that is not a directory, or a file whose folder does not exist,
  // opens nothing.
  if (fullPath.back() == kPathSeparator || !IsDirectory(folder)) {
    const bool namesFolder = fullPath.back() == kPathSeparator;
    first.failure =
        CannotOpenText(fullPath, namesFolder ? FolderOpenFailure(fullPath) : FileOpenFailure(fullPath));
    return first;
  }
  first.path = fullPath;
  first.fromFile = true;
  first.failure = CannotOpenText(folder, FolderOpenFailure(folder));
  // The file's own reason is reported only when its folder raised none.
  if (first.failure.empty()) first.failure = CannotOpenText(fullPath, FileOpenFailure(fullPath));
  return first;
}

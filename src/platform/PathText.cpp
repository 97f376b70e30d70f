/*
 * Splits and joins '/'-separated paths as text, without touching the disk.
 */
#include "platform/PathText.h"

namespace {

// An empty folder yields the name alone, and a folder already ending in the separator gets no
// second one: ("a/", "b") and ("a", "b") both give "a/b".
template <typename S>
S Join(const S& folder, const S& name, typename S::value_type separator) {
  if (folder.empty()) return name;
  if (folder.back() == separator) return folder + name;
  return folder + separator + name;
}

}  // namespace

std::u16string PathFolderPart(const std::u16string& path) {
  size_t slash = path.rfind(kPathSeparator);
  return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash + 1);
}

std::u16string PathNamePart(const std::u16string& path) {
  size_t slash = path.rfind(kPathSeparator);
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

std::u16string PathJoin(const std::u16string& folder, const std::u16string& name) {
  return Join(folder, name, kPathSeparator);
}

std::string PathJoin(const std::string& folder, const std::string& name) {
  return Join(folder, name, kPathSeparatorChar);
}

// Example: "a/b/c" gives "a/b", "/x" gives "/", and "x" gives ".".
std::string FolderOfPath(const std::string& path) {
  const size_t slash = path.rfind(kPathSeparatorChar);
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

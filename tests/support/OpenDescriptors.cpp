#include "support/OpenDescriptors.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// The names of a folder's entries, "." and ".." left out; none when it
// cannot be listed.
template <typename Visit>
void ForEachName(const std::string& folder, Visit visit) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") visit(name);
  }
  closedir(dir);
}

}  // namespace

int DescriptorsOpenOn(const std::string& path) {
  // /proc shows each descriptor's target with every link resolved.
  char resolved[PATH_MAX];
  const std::string target = realpath(path.c_str(), resolved) ? resolved : path;
  int count = 0;
  ForEachName("/proc/self/fd", [&](const std::string& fd) {
    char link[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + fd).c_str(), link, sizeof link);
    if (length > 0 && std::string(link, static_cast<size_t>(length)) == target) ++count;
  });
  return count;
}

int FilesEndingWith(const std::string& folder, const std::string& suffix) {
  int count = 0;
  ForEachName(folder, [&](const std::string& name) {
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      ++count;
  });
  return count;
}

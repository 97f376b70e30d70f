/*
 * Creates a new file under a unique name and opens it as a write stream, and renames one file over
 * another with std::rename.
 */
#include "platform/TemporaryFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

FILE* CreateUniqueFileStream(const std::string& prefix, const std::string& suffix,
                             std::string* path) {
  std::string pattern = prefix + "XXXXXX" + suffix;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back(0);
  // The suffix length tells mkostemps to keep those trailing characters, so only the six Xs are
  // replaced.
  int fd = mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
  if (fd < 0) return nullptr;
  FILE* stream = fdopen(fd, "wb");
  if (!stream) {
    close(fd);
    unlink(name.data());
    return nullptr;
  }
  *path = name.data();
  return stream;
}

bool RenameReplacing(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

/*
 * Names the XDG config and data folders from the environment, falling back to paths under HOME or
 * to /etc/xdg, and creates a folder path one level at a time.
 */
#include "platform/XdgFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::string AbsoluteOrEmpty(const char* value) {
  if (!value || value[0] != '/') return std::string();
  return value;
}

std::string UnderHome(const char* relative) {
  std::string home = HomeFolder();
  return home.empty() ? home : home + relative;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string HomeFolder() { return AbsoluteOrEmpty(std::getenv("HOME")); }

std::string UserConfigFolder() {
  std::string folder = AbsoluteOrEmpty(std::getenv("XDG_CONFIG_HOME"));
  return folder.empty() ? UnderHome("/.config") : folder;
}

std::string SystemConfigFolder() {
  std::string list = AbsoluteOrEmpty(std::getenv("XDG_CONFIG_DIRS"));
  // Without a ':', find returns npos and the whole list is kept: "/a:/b" gives "/a".
  std::string first = list.substr(0, list.find(':'));
  return first.empty() ? "/etc/xdg" : first;
}

std::string UserDataFolder() {
  std::string folder = AbsoluteOrEmpty(std::getenv("XDG_DATA_HOME"));
  return folder.empty() ? UnderHome("/.local/share") : folder;
}

bool CreateFolderWithParents(const std::string& path) {
  if (path.empty()) return false;
  // Each prefix ending before a separator, then the whole path.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // mkdir also reports EEXIST for an existing non-folder, so this final check is what confirms a
  // folder.
  return IsFolder(path);
}

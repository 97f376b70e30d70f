/*
 * Finds a folder on another file system than a given path, first a fresh folder under /dev/shm,
 * else a tmpfs mounted on a temporary directory; the destructor undoes whichever was used.
 */
#include "support/OtherFileSystemFolder.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/PathText.h"

bool OnOtherFileSystems(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev != sb.st_dev;
}

OtherFileSystemFolder::OtherFileSystemFolder(const std::string& beside) {
  std::string pattern = "/dev/shm/lumisto.XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the created name.
  if (OnOtherFileSystems("/dev/shm", beside) && mkdtemp(pattern.data())) {
    path_ = pattern;
    return;
  }
  const char* base = std::getenv("TMPDIR");
  std::string point = PathJoin(base ? base : "/tmp", "lumisto-mount.XXXXXX");
  if (!mkdtemp(point.data())) {
    whyNot_ = std::string("no folder for a mount: ") + std::strerror(errno);
    return;
  }
  if (mount("lumisto", point.c_str(), "tmpfs", 0, "size=512m") != 0) {
    whyNot_ = "/dev/shm is on the same file system as " + beside + ", and a tmpfs cannot be mounted (" +
              std::strerror(errno) + ")";
    rmdir(point.c_str());
    return;
  }
  mountPoint_ = path_ = point;
}

OtherFileSystemFolder::~OtherFileSystemFolder() {
  if (!mountPoint_.empty()) {
    // MNT_DETACH detaches the mount even while something still uses it, so the mount point can be
    // removed.
    umount2(mountPoint_.c_str(), MNT_DETACH);
    rmdir(mountPoint_.c_str());
  } else if (!path_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
}

std::string OtherFileSystemFolder::File(const std::string& name) const { return PathJoin(path_, name); }

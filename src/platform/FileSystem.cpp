#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include "platform/DescriptorIo.h"
#include "platform/FileRewrite.h"
#include "platform/PathText.h"

namespace {

void FillStatus(const struct stat& st, FileStatus* status) {
  status->isDirectory = S_ISDIR(st.st_mode);
  status->isRegular = S_ISREG(st.st_mode);
  status->readOnly = (st.st_mode & S_IWUSR) == 0;
  status->size = st.st_size;
  status->modified = st.st_mtim.tv_sec;
  status->mode = st.st_mode;
  status->isLink = S_ISLNK(st.st_mode);
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Match(const char* name, const char* pattern) {
  // Iterative wildcard match with one back-track point: linear in practice.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' || (*pattern && FoldAscii(*pattern) == FoldAscii(*name))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == 0;
}

int RenameNoReplace(const char* from, const char* to) {
  return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 1 /* RENAME_NOREPLACE */));
}

constexpr size_t kCopyBlock = 1 << 20;

bool CopyDescriptor(int in, int out) {
  std::unique_ptr<char[]> buffer(new char[kCopyBlock]);
  for (;;) {
    const ssize_t n = read(in, buffer.get(), kCopyBlock);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0;
    if (!WriteAll(out, buffer.get(), static_cast<size_t>(n))) return false;
  }
}

std::string NamePart(const std::string& path) { return path.substr(path.rfind(kPathSeparatorChar) + 1); }

// A copy of the regular file at `from` under a new temporary name in `folder`,
// complete and synced, with the source's mode, owner, group and times; "" when
// any step fails (nothing is left then).
std::string CopyToTemporary(const std::string& from, const std::string& folder) {
  const int in = OpenRegularFile(from);
  if (in < 0) return std::string();
  struct stat st;
  std::string temp = PathJoin(folder, std::string(kMoveTemporaryPrefix) + "XXXXXX");
  const int out = fstat(in, &st) == 0 ? mkostemp(&temp[0], O_CLOEXEC) : -1;
  if (out < 0) {
    close(in);
    return std::string();
  }
  bool ok = CopyDescriptor(in, out);
  close(in);
  if (ok) {
    KeepOwnerAndGroup(out, st.st_uid, st.st_gid);
    ok = fchmod(out, st.st_mode & 07777) == 0;
  }
  // The times come last: until then the temporary's own time shows that a
  // move is writing it, and the clean-up of stale temporaries leaves it alone.
  if (ok) {
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ok = futimens(out, times) == 0;
  }
  if (ok) ok = fsync(out) == 0;
  if (close(out) != 0) ok = false;
  if (ok) return temp;
  unlink(temp.c_str());
  return std::string();
}

// link() never replaces; where the file system has no hard links, a no-replace
// rename of the temporary does the same. The temporary's name is gone after.
bool PlaceWithoutReplacing(const std::string& temp, const std::string& to) {
  if (link(temp.c_str(), to.c_str()) == 0) {
    unlink(temp.c_str());
    return true;
  }
  if ((errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) && RenameNoReplace(temp.c_str(), to.c_str()) == 0)
    return true;
  unlink(temp.c_str());
  return false;
}

bool MoveAcrossFileSystems(const std::string& from, const std::string& to) {
  // Placing the copy refuses an existing target anyway; this only spares the copy.
  struct stat existing;
  if (lstat(to.c_str(), &existing) == 0) return false;
  const std::string folder = FolderOfPath(to);
  const std::string temp = CopyToTemporary(from, folder);
  if (temp.empty() || !PlaceWithoutReplacing(temp, to)) return false;
  // The new name must be on the disk before the old one goes.
  SyncFolder(folder);
  unlink(from.c_str());
  return true;
}

}  // namespace

bool StatPath(const std::string& path, FileStatus* status) {
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0) return false;
  FillStatus(st, status);
  return true;
}

bool StatLink(const std::string& path, FileStatus* status) {
  struct stat st;
  if (path.empty() || lstat(path.c_str(), &st) != 0) return false;
  FillStatus(st, status);
  return true;
}

int OpenRegularFile(const std::string& path) {
  // O_NONBLOCK so that opening a FIFO does not wait for a writer.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

FILE* OpenRegularFileStream(const std::string& path) {
  int fd = OpenRegularFile(path);
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, "rb");
  if (!f) close(fd);
  return f;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  return Match(name.c_str(), pattern.c_str());
}

int FolderOpenError(const std::string& folder) {
  DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return errno;
  closedir(dir);
  return 0;
}

int FileOpenError(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  close(fd);
  return 0;
}

std::string ErrorText(int error) { return std::strerror(error); }

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return names;
  while (struct dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    if (Match(name, pattern.c_str())) names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

std::string LexicalFullPath(const std::string& path) {
  if (path.empty()) return std::string();
  std::string joined;
  if (path[0] == kPathSeparatorChar) {
    joined = path;
  } else {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return std::string();
    joined = PathJoin(std::string(cwd), path);
  }
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= joined.size()) {
    size_t end = joined.find(kPathSeparatorChar, start);
    if (end == std::string::npos) end = joined.size();
    std::string part = joined.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string& part : parts) {
    out += kPathSeparatorChar;
    out += part;
  }
  if (out.empty() || joined.back() == kPathSeparatorChar) out += kPathSeparatorChar;
  return out;
}

bool SetModifiedTime(const std::string& path, int64_t seconds) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(seconds);
  times[1].tv_nsec = 0;
  return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

bool TouchFile(const std::string& path) { return utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0; }

bool MakeDirectory(const std::string& path) { return mkdir(path.c_str(), 0777) == 0; }

bool WritableFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(path.c_str(), W_OK | X_OK) == 0;
}

bool DeleteRegularFile(const std::string& path, std::string* reason) {
  // A link to a regular file is removed as a name; what it points to stays.
  struct stat st;
  const char* refused = nullptr;
  if (stat(path.c_str(), &st) != 0) {
    refused = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    refused = "Not a regular file";
  } else if (unlink(path.c_str()) != 0) {
    refused = std::strerror(errno);
  }
  if (refused && reason) *reason = refused;
  return refused == nullptr;
}

// The same name in the same folder, the folders compared once resolved.
bool SameEntry(const std::string& from, const std::string& to) {
  struct stat a, b;
  if (NamePart(from) != NamePart(to) || lstat(from.c_str(), &a) != 0 || lstat(to.c_str(), &b) != 0 ||
      a.st_dev != b.st_dev || a.st_ino != b.st_ino)
    return false;
  const std::string folder = ResolveRealPath(FolderOfPath(from));
  return !folder.empty() && folder == ResolveRealPath(FolderOfPath(to));
}

bool MoveFileNoReplace(const std::string& from, const std::string& to) {
  if (RenameNoReplace(from.c_str(), to.c_str()) == 0) return true;
  // The no-replace rename refuses a file onto itself.
  if (errno == EEXIST) return SameEntry(from, to);
  return errno == EXDEV && MoveAcrossFileSystems(from, to);
}

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(n));
}

#include "platform/FileRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/DescriptorIo.h"
#include "platform/PathText.h"

namespace {

int64_t writeLimit = -1;  // bytes still allowed under the test hook; -1: no limit

struct TempFile {
  int fd;
};

// Every byte goes through write(2) here, so a short or failed write (a full
// device, a quota) marks the stream in error instead of being lost in a buffer
// the library never checks.
ssize_t WriteTemp(void* cookie, const char* data, size_t size) {
  const int fd = static_cast<TempFile*>(cookie)->fd;
  size_t done = 0;
  while (done < size) {
    size_t chunk = size - done;
    if (writeLimit >= 0) {
      if (writeLimit == 0) {
        errno = ENOSPC;
        return 0;
      }
      if (static_cast<uint64_t>(writeLimit) < chunk) chunk = static_cast<size_t>(writeLimit);
    }
    const ssize_t n = write(fd, data + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 0;  // a cookie write reports failure as fewer bytes than asked
    if (writeLimit >= 0) writeLimit -= n;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(size);
}

int CloseTemp(void* cookie) {
  // The descriptor stays open: the rewrite still syncs it and sets its mode.
  delete static_cast<TempFile*>(cookie);
  return 0;
}

}  // namespace

void SetRewriteWriteLimitForTesting(int64_t bytes) { writeLimit = bytes < 0 ? -1 : bytes; }

std::string ResolveRealPath(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (!resolved) return std::string();
  std::string result(resolved);
  free(resolved);
  return result;
}

bool MayRewriteFile(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  // Root passes access(W_OK) for any file, so the owner-write bit is tested
  // on its own as well: a file marked read-only is never replaced.
  return (st.st_mode & S_IWUSR) != 0 && access(path.c_str(), W_OK) == 0;
}

mode_t OrdinaryFileMode() {
  // umask can only be read by setting it; /proc reads it without that race.
  mode_t mask = 022;
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned value;
    while (std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "Umask: %o", &value) == 1) {
        mask = static_cast<mode_t>(value);
        break;
      }
    }
    std::fclose(status);
  } else {
    mask = umask(022);
    umask(mask);
  }
  return 0666 & ~mask;
}

FileRewrite::~FileRewrite() { Abort(); }

bool FileRewrite::Begin(const std::string& target, const std::string& tempSuffix) {
  Abort();
  target_ = target;
  temp_ = target + tempSuffix;
  // A temporary left by an earlier crash is ours; unlinking it (never writing
  // through it) keeps a link or hard link of that name from redirecting the write.
  unlink(temp_.c_str());
  fd_ = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  return OpenStream();
}

bool FileRewrite::BeginUnique(const std::string& target, const std::string& tempPrefix,
                              const std::string& tempSuffix) {
  Abort();
  target_ = target;
  std::string pattern = tempPrefix + "XXXXXX" + tempSuffix;
  fd_ = mkostemps(&pattern[0], static_cast<int>(tempSuffix.size()), O_CLOEXEC);
  temp_ = pattern;
  return OpenStream();
}

bool FileRewrite::OpenStream() {
  if (fd_ < 0) {
    temp_.clear();
    return false;
  }
  TempFile* cookie = new TempFile{fd_};
  stream_ = fopencookie(cookie, "wb", cookie_io_functions_t{nullptr, WriteTemp, nullptr, CloseTemp});
  if (!stream_) {
    delete cookie;
    Abort();
    return false;
  }
  return true;
}

FileRewrite::Result FileRewrite::Commit(mode_t mode) {
  if (!stream_) return Result::WriteFailed;
  bool ok = fflush(stream_) == 0 && !ferror(stream_);
  if (fclose(stream_) != 0) ok = false;
  stream_ = nullptr;
  if (ok && mode == kTargetMode) {
    struct stat original;
    ok = stat(target_.c_str(), &original) == 0;
    // The mode after the owner, whose change may clear bits of it.
    if (ok) KeepOwnerAndGroup(fd_, original.st_uid, original.st_gid);
    mode = original.st_mode & 07777;
  }
  if (ok) ok = fchmod(fd_, mode) == 0;
  if (ok) ok = fsync(fd_) == 0;
  if (close(fd_) != 0) ok = false;
  fd_ = -1;
  if (!ok) {
    Abort();
    return Result::WriteFailed;
  }
  if (rename(temp_.c_str(), target_.c_str()) != 0) {
    Abort();
    return Result::RenameFailed;
  }
  temp_.clear();
  // The rename itself must reach the disk too.
  SyncFolder(FolderOfPath(target_));
  return Result::Done;
}

void FileRewrite::Abort() {
  if (stream_) {
    fclose(stream_);
    stream_ = nullptr;
  }
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    unlink(temp_.c_str());
    temp_.clear();
  }
}

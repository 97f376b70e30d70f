#pragma once
// Replacing a file's bytes without ever putting the file at risk; the one way
// the program puts a new file in place (pictures, the registry, cache entries).
// The new content goes to a temporary beside the real file (links resolved);
// only when every write, the flush, the fsync and the close have succeeded is
// it given its mode (the original's by default, with its owner and group where
// permitted) and renamed over the original, which is atomic, and the rename is
// synced too. Any failure removes the temporary and leaves the original exactly
// as it was. A hard-linked file is split from its other names.

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>

// The real file a path names, links and ".." resolved; "" when it does not exist.
std::string ResolveRealPath(const std::string& path);

// Whether this process may replace the file: its owner-write bit is set (the
// "read-only" attribute is clear) and the process has write access to it.
bool MayRewriteFile(const std::string& path);

// The mode a newly created ordinary file gets: 0666 less the process's umask.
mode_t OrdinaryFileMode();

class FileRewrite {
 public:
  enum class Result { Done, WriteFailed, RenameFailed };

  FileRewrite() = default;
  ~FileRewrite();  // removes the temporary unless the rewrite was committed
  FileRewrite(const FileRewrite&) = delete;
  FileRewrite& operator=(const FileRewrite&) = delete;

  // Creates "<target><tempSuffix>" (a stale one of that name is removed first)
  // for a resolved target path; false when it cannot be created.
  bool Begin(const std::string& target, const std::string& tempSuffix);
  // The same under a name no other writer can have: tempPrefix + six random
  // characters + tempSuffix, created exclusively.
  bool BeginUnique(const std::string& target, const std::string& tempPrefix,
                   const std::string& tempSuffix);
  // The binary write stream of the temporary; valid from Begin until Commit or Abort.
  FILE* Stream() const { return stream_; }
  const std::string& TempPath() const { return temp_; }

  // The mode Commit gives by default: the target's own, with its owner and
  // group where permitted; the target must exist.
  static constexpr mode_t kTargetMode = static_cast<mode_t>(-1);

  // Flushes and closes the temporary, checking every step, gives it the mode
  // and renames it over the target. On WriteFailed and RenameFailed the
  // temporary is gone and the target untouched.
  Result Commit(mode_t mode = kTargetMode);
  // Closes and removes the temporary.
  void Abort();

 private:
  bool OpenStream();

  std::string target_;
  std::string temp_;
  FILE* stream_ = nullptr;
  int fd_ = -1;
};

// Test hook: once this many bytes have been written to rewrite temporaries,
// every further write fails as on a full device (ENOSPC). Negative turns it off.
void SetRewriteWriteLimitForTesting(int64_t bytes);

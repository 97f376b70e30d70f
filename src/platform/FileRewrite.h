#pragma once
// Replacing a file's bytes without ever putting the file at risk. The new
// content goes to a temporary beside the real file (links resolved); only when
// every write, the flush, the fsync and the close have succeeded is it given the
// original's mode (and owner and group where permitted) and renamed over the
// original, which is atomic. Any failure removes the temporary and leaves the
// original exactly as it was. A hard-linked file is split from its other names.

#include <cstdint>
#include <cstdio>
#include <string>

// The real file a path names, links and ".." resolved; "" when it does not exist.
std::string ResolveRealPath(const std::string& path);

// Whether this process may replace the file: its owner-write bit is set (the
// "read-only" attribute is clear) and the process has write access to it.
bool MayRewriteFile(const std::string& path);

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
  // The binary write stream of the temporary; valid from Begin until Commit or Abort.
  FILE* Stream() const { return stream_; }
  const std::string& TempPath() const { return temp_; }

  // Flushes and closes the temporary, checking every step, and renames it over
  // the target. On WriteFailed and RenameFailed the temporary is gone and the
  // target untouched.
  Result Commit();
  // Closes and removes the temporary.
  void Abort();

 private:
  std::string target_;
  std::string temp_;
  FILE* stream_ = nullptr;
  int fd_ = -1;
};

// Test hook: once this many bytes have been written to rewrite temporaries,
// every further write fails as on a full device (ENOSPC). Negative turns it off.
void SetRewriteWriteLimitForTesting(int64_t bytes);

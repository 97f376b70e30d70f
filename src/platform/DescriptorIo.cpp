/*
 * Loops for reading and writing through a descriptor that retry on EINTR and continue after
 * partial transfers, plus helpers to sync a folder and keep ownership. ReadAll and ReadFileBlocks
 * both drive ReadBlocks.
 */
#include "platform/DescriptorIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileSystem.h"

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes with bytes still left counts as failure, so the loop cannot spin forever.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string* out) {
  // ReadAll reads through a 16 KiB stack buffer and appends each block.
  char buffer[1 << 14];
  return ReadBlocks(fd, buffer, sizeof buffer,
                    [out](const char* data, size_t size) { out->append(data, size); });
}

bool ReadBlocks(int fd, char* buffer, size_t size, const BlockSink& take) {
  for (;;) {
    const ssize_t n = read(fd, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    take(buffer, static_cast<size_t>(n));
  }
}

bool ReadFileBlocks(const std::string& path, char* buffer, size_t size, const BlockSink& take) {
  struct ClosedOnExit {
    int fd;
    ~ClosedOnExit() {
      if (fd >= 0) close(fd);
    }
  };
  // The destructor closes the descriptor even when take throws; a failed open gives -1, which is
  // skipped.
  const ClosedOnExit file{OpenRegularFile(path)};
  return file.fd >= 0 && ReadBlocks(file.fd, buffer, size, take);
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
}

void KeepOwnerAndGroup(int fd, uid_t owner, gid_t group) {
  // When setting both fails, owner -1 leaves the owner unchanged and tries the group alone.
  if (fchown(fd, owner, group) != 0) (void)fchown(fd, static_cast<uid_t>(-1), group);
}

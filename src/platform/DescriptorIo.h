#pragma once
// The small loops every careful write and read through a file descriptor
// needs: retry on EINTR, continue after a short write, and sync the folder
// after a rename.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

// Writes all bytes; false on the first error (errno tells which).
bool WriteAll(int fd, const char* data, size_t size);
// Appends everything up to the end of the file; false on a read error.
bool ReadAll(int fd, std::string* out);
// Hands everything up to the end of the file to `take`, in the blocks the
// reads into `buffer` (of `size` bytes) give; false on a read error.
using BlockSink = std::function<void(const char* data, size_t size)>;
bool ReadBlocks(int fd, char* buffer, size_t size, const BlockSink& take);
// ReadBlocks of the regular file at path (opened as OpenRegularFile does);
// false when it cannot be opened or read to its end. The file is closed again
// even when `take` throws.
bool ReadFileBlocks(const std::string& path, char* buffer, size_t size, const BlockSink& take);
// Makes a rename in the folder durable. A failure is not reported: the rename
// has happened and cannot be taken back.
void SyncFolder(const std::string& folder);
// Gives a new file the owner and group of the file it stands in for, where
// this process may: only root gives a file away, and a member of the group may
// still set the group. Mode bits a change of owner clears are the caller's to
// set afterwards.
void KeepOwnerAndGroup(int fd, uid_t owner, gid_t group);

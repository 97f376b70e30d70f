#pragma once
// The small loops every careful write and read through a file descriptor
// needs: retry on EINTR, continue after a short write, and sync the folder
// after a rename.

#include <cstddef>
#include <string>

// Writes all bytes; false on the first error (errno tells which).
bool WriteAll(int fd, const char* data, size_t size);
// Appends everything up to the end of the file; false on a read error.
bool ReadAll(int fd, std::string* out);
// Makes a rename in the folder durable. A failure is not reported: the rename
// has happened and cannot be taken back.
void SyncFolder(const std::string& folder);

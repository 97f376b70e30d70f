#pragma once
// Opening picture and cache files named by wide paths.

#include <cstdio>
#include <string>

// The UTF-8 name the file system knows for a wide path. False when the path
// cannot name a file: it is not valid UTF-16 or holds a NUL, and converting it
// would silently name some other file.
bool FileSystemPath(const std::u16string& path, std::string* native);

// Opens a regular file for reading (a folder, FIFO or device fails like a
// missing file, without blocking). Sets *fileSize to the low 32 bits of its
// size, or -1. nullptr on failure.
FILE* OpenPictureFile(const std::u16string& path, int* fileSize);

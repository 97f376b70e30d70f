#pragma once
// Opening picture files named by wide paths.

#include <cstdio>
#include <string>

// Opens a regular file for reading (a folder, FIFO or device fails like a
// missing file, without blocking; so does a path that cannot name a file).
// Sets *fileSize to the low 32 bits of its size, or -1. nullptr on failure.
FILE* OpenPictureFile(const std::u16string& path, int* fileSize);

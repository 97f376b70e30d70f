#pragma once
// libjpeg's input from an open file, read 64 KiB at a time after a first
// piece of 4 KiB for the header. libjpeg decodes a group of blocks on its fast
// path only when the input for the whole group is at hand, a few kilobytes;
// its own file source reads 4 KiB at a time and so keeps it on the slow path
// for most of a photograph. The rows are the same either way. An end of file
// before the picture's end is met as libjpeg's own source meets it: with a
// warning and an end marker.

#include <cstdio>

#include <jpeglib.h>

// The source and its buffer live in the decompressor's permanent pool and go
// with it; the file stays the caller's.
void UseJpegFileSource(j_decompress_ptr decompressor, FILE* file);

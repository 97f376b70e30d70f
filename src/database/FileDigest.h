#pragma once
// The MD5 digest (RFC 1321) of a file's bytes, the key by which the library
// knows a picture's content.

#include <string>

// Fills hex with 32 lower-case hexadecimal digits; false when the file cannot
// be opened or read to its end (nothing is written to hex then).
bool ComputeFileMD5(const std::string& path, std::string* hex);

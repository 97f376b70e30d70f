#pragma once
// The reference the picture decoders are measured against: libjpeg-turbo
// called directly, with nothing of the program's around it.

#include <string>

// Decodes the JPEG file at 1/scale, its rows thrown away.
void DecodeWithLibjpeg(const std::string& path, unsigned scale);

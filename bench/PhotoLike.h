#pragma once
// Pictures that look like photographs to a decoder and a compressor: a scene
// of their own for each seed (gradient sky and ground, soft light, a few
// shaded things, texture at two scales, grain), not a repeated pattern.

#include <cstdint>
#include <string>

// A JPEG of quality 90, baseline or progressive. Throws std::runtime_error
// when the file cannot be written.
void WritePhotoLikeJpeg(const std::string& path, uint64_t seed, int width, int height, bool progressive);

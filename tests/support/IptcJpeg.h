#pragma once
// JPEG files with hand-made IPTC blocks, for the tests of the IPTC code and of
// the library that reads keywords and texts from pictures.

#include <string>

class TestFolder;

// A small JPEG made by ImageMagick, without any APP13 block.
std::string MakePlainJpeg(const TestFolder& folder, const std::string& name);

// One IIM dataset: 0x1C, record, tag, 16-bit length, value.
std::string IptcDataset(int record, int tag, const std::string& value);
// A Photoshop 3.0 block: a resolution resource (0x03ED) that a rewrite must
// keep, then the IPTC resource (0x0404) when `iptc` is given.
std::string PhotoshopBlock(const std::string* iptc);
// The JPEG with an APP13 segment holding `payload` after its first segment.
std::string WithApp13(const std::string& jpeg, const std::string& payload);
// A JPEG in the folder whose IPTC resource holds these datasets.
std::string MakeIptcJpeg(const TestFolder& folder, const std::string& name, const std::string& datasets);

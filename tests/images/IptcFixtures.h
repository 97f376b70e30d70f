#pragma once
// JPEG files with hand-made IPTC blocks for the IPTC tests, and the two
// independent readers (exiftool and libiptcdata's `iptc` tool) they check with.

#include <string>
#include <vector>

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

// What a shell command prints on its standard output.
std::string CommandOutput(const std::string& command);
// A tag's value(s) as exiftool reads them, several joined by '|'.
std::string ExifToolValue(const std::string& path, const std::string& tag, const std::string& group = "IPTC");
// The datasets as the `iptc` tool lists them, "record:tag size value" each.
std::vector<std::string> IptcToolListing(const std::string& path);

// Names in the folder ending in ".lumistotemp".
std::vector<std::string> LeftoverTemporaries(const std::string& folder);

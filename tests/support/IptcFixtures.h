#pragma once
// The two independent readers (exiftool and libiptcdata's `iptc` tool) the
// IPTC tests check with, beside the hand-made IPTC JPEGs of IptcJpeg.h.

#include <string>
#include <vector>

#include "support/IptcJpeg.h"

// What a shell command prints on its standard output.
std::string CommandOutput(const std::string& command);
// A tag's value(s) as exiftool reads them, several joined by '|'.
std::string ExifToolValue(const std::string& path, const std::string& tag, const std::string& group = "IPTC");
// The datasets as the `iptc` tool lists them, "record:tag size value" each.
std::vector<std::string> IptcToolListing(const std::string& path);

// Names in the folder ending in ".lumistotemp".
std::vector<std::string> LeftoverTemporaries(const std::string& folder);

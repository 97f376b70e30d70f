#pragma once
// Reading and writing the IPTC data of JPEG files: the datasets of the
// Photoshop 3.0 APP13 block (resource 0x0404), parsed and saved by libiptcdata.
// Texts are UTF-8; a write marks the data as UTF-8 and as model version 4.

#include <libiptcdata/iptc-data.h>

#include <string>
#include <vector>

#include "metadata/IPTCInfo.h"

// Caption, headline, copyright notice and keywords of a JPEG file. A file
// without IPTC data gives an empty record. Throws CWarningExp "IPTC read
// failed" when the file cannot be opened and "IPTC header malformed" for a
// file that is no JPEG or whose Photoshop block is malformed or too large.
IPTCInfo ReadIPTC(const std::u16string& path);

// Merges the record into the file's IPTC data and rewrites the file in place
// (through "<file>.lumistotemp", renamed over it only when complete). Datasets
// whose text the record does not change keep their bytes; other datasets of
// the file stay. Throws CWarningExp with the failure's message; the file is
// then untouched. The rewritten file carries new file times.
void WriteIPTC(const IPTCInfo& info, const std::u16string& path);

// Replaces every dataset of the named kind ("Caption", "Headline", ...) by one
// holding the bytes as they are. Throws CWarningExp "Invalid tag name '<name>'".
void SetIPTCField(IptcData* data, const char* name, const unsigned char* bytes, unsigned length);

// The values of every dataset with this tag number (any record), in file
// order, as text; empty on any failure. Never throws.
std::vector<std::u16string> ReadIptcValues(const std::u16string& path, int dataset);

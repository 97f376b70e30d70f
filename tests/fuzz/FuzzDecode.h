#pragma once
// The body of the decoder fuzzers: the bytes become a picture file, which is
// decoded as the program would, through CreateLoader. A failure of the
// picture (CWarningExp) is the expected answer to bad input; anything else
// escaping, a crash or a sanitizer report is a finding.

#include <cstddef>
#include <cstdint>

// extension: "jpg" or "png", which chooses the decoder.
void DecodeFuzzInput(const uint8_t* data, size_t size, const char* extension);

#pragma once
// Reading a signed decimal number out of a typed search word, the way
// scanf's "%d" reads one, but refusing a number that does not fit an int
// instead of overflowing.

#include <string>

enum class DecimalRead {
  None,      // no digits at that place
  Read,      // value holds the number
  TooLarge,  // digits that do not fit an int
};

// Skips blanks, then reads an optional sign and digits starting at pos; pos
// moves past what was read (not on None).
DecimalRead ReadDecimal(const std::u16string& text, size_t& pos, int& value);

#pragma once
// The one UTF-8 and UTF-16 codec of the program. UTF-8 is read strictly:
// overlong forms, encoded surrogates, code points above 10FFFF and sequences
// cut short are ill-formed, never decoded to something else. Wide text may hold
// lone surrogates (file names do); readers that compare or fold it take one as
// the code point it names.

#include <cstddef>
#include <string>

inline bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
// The first and the second half of a surrogate pair.
inline bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point at i of UTF-16 text, i advanced past it: a surrogate pair
// makes one code point, a lone surrogate stands for itself.
char32_t NextCodePoint(const std::u16string& text, size_t& i);
// The well-formed UTF-8 sequence at i into *c, i advanced past it; false, with
// i left where it was, for an ill-formed one.
bool NextUtf8CodePoint(const std::string& text, size_t& i, char32_t* c);
bool IsWellFormedUtf8(const std::string& text);

// c as UTF-16 (a surrogate pair above FFFF) and as UTF-8 (1 to 4 bytes; c is
// not a surrogate).
void AppendUtf16(std::u16string& out, char32_t c);
void AppendUtf8(std::string& out, char32_t c);

#pragma once
// Small helpers on UTF-16 text. wchar_t is 32-bit here, so wide text is always
// std::u16string and never goes through the C library's wide functions.

#include <string>

inline char16_t AsciiToLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? c - u'A' + u'a' : c; }
inline char AsciiToLower(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

inline bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::u16string AsciiLower(std::u16string text);
std::string AsciiLower(std::string text);
bool EqualsIgnoreAsciiCase(const std::u16string& a, const std::u16string& b);
bool EqualsIgnoreAsciiCase(const std::string& a, const std::string& b);

// towlower on every code point; a lone surrogate stays as it is.
std::u16string TowlowerText(const std::u16string& text);

// Wide text of an ASCII text and of a number.
std::u16string WideFromAscii(const char* text);
std::u16string WideNumber(long long value);

// Code points compared after towlower, ties broken by the code points
// themselves: a strict, total, case-blind order. <0, 0 or >0.
int CompareIgnoreCase(const std::u16string& a, const std::u16string& b);

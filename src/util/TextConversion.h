#pragma once
// Strict conversion between UTF-16 (paths, everything on screen) and UTF-8
// (SQL, IPTC, messages). Ill-formed input ends the conversion: the result is
// everything converted before it, never a replacement character.

#include <string>

std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);

/*
 * Provides ASCII-only lowering and equality for UTF-16 and byte strings, towlower-based lowering
 * and a total case-blind order that decode surrogate pairs first, and conversion of ASCII text and
 * numbers to UTF-16.
 */
#include "platform/WideText.h"

#include <cwctype>

#include "platform/TextCodec.h"

std::u16string AsciiLower(std::u16string text) {
  for (char16_t& c : text) c = AsciiToLower(c);
  return text;
}

std::string AsciiLower(std::string text) {
  for (char& c : text) c = AsciiToLower(c);
  return text;
}

bool EqualsIgnoreAsciiCase(const std::u16string& a, const std::u16string& b) {
  // Texts of different lengths differ at once, because ASCII folding never changes the unit count.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiToLower(a[i]) != AsciiToLower(b[i])) return false;
  return true;
}

bool EqualsIgnoreAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiToLower(a[i]) != AsciiToLower(b[i])) return false;
  return true;
}

std::u16string TowlowerText(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // towlower takes whole code points, so a pair is decoded and then re-encoded. A lone surrogate
    // comes back as the same single unit.
    AppendUtf16(out, static_cast<char32_t>(std::towlower(static_cast<wint_t>(NextCodePoint(text, i)))));
  }
  return out;
}

std::u16string WideFromAscii(const char* text) {
  std::u16string out;
  while (*text) out += static_cast<char16_t>(static_cast<unsigned char>(*text++));
  return out;
}

std::u16string WideNumber(long long value) { return WideFromAscii(std::to_string(value).c_str()); }

int CompareIgnoreCase(const std::u16string& a, const std::u16string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t ca = NextCodePoint(a, i), cb = NextCodePoint(b, j);
    wint_t la = std::towlower(static_cast<wint_t>(ca)), lb = std::towlower(static_cast<wint_t>(cb));
    if (la != lb) return la < lb ? -1 : 1;
  }
  // A text that matches the start of a longer one sorts first: "ab" comes before "ABc".
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  // Equal ignoring case: break the tie by the code points so the order is total.
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

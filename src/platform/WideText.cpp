#include "platform/WideText.h"

#include <cwctype>

namespace {

// Decodes the code point at i (a lone surrogate stands for itself) and advances i.
char32_t NextCodePoint(const std::u16string& s, size_t& i) {
  char32_t c = s[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF) {
    c = 0x10000 + ((c - 0xD800) << 10) + (s[i++] - 0xDC00);
  }
  return c;
}

}  // namespace

std::u16string AsciiLower(std::u16string text) {
  for (char16_t& c : text) c = AsciiToLower(c);
  return text;
}

std::string AsciiLower(std::string text) {
  for (char& c : text) c = AsciiToLower(c);
  return text;
}

bool EqualsIgnoreAsciiCase(const std::u16string& a, const std::u16string& b) {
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
    const char32_t c = static_cast<char32_t>(std::towlower(static_cast<wint_t>(NextCodePoint(text, i))));
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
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
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  // Equal ignoring case: break the tie by the code points so the order is total.
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

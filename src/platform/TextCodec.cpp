/*
 * Decodes and encodes code points between UTF-16, strict UTF-8 and char32_t values. The UTF-8
 * reader checks the lead byte and each continuation byte, and it advances the index only when the
 * whole sequence is valid.
 */
#include "platform/TextCodec.h"

char32_t NextCodePoint(const std::u16string& text, size_t& i) {
  char32_t c = text[i++];
  // A high surrogate joins a following low one: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
  // 0x1F600. An unpaired surrogate is returned as it is.
  if (c >= 0xD800 && c <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
    c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  return c;
}

bool NextUtf8CodePoint(const std::string& text, size_t& i, char32_t* c) {
  const unsigned char b0 = static_cast<unsigned char>(text[i]);
  size_t length;
  char32_t value;
  if (b0 < 0x80) {
    *c = b0;
    ++i;
    return true;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    value = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    value = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    value = b0 & 0x07;
  } else {
    return false;  // 80-C1 (continuation or overlong lead) and F5-FF never start a sequence
  }
  // Fails before reading past the end when the lead byte promises more bytes than remain.
  if (i + length > text.size()) return false;
  // The second byte's range depends on the lead: this rules out overlong
  // forms, encoded surrogates and code points above 10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 == 0xE0) lo = 0xA0;
  else if (b0 == 0xED) hi = 0x9F;
  else if (b0 == 0xF0) lo = 0x90;
  else if (b0 == 0xF4) hi = 0x8F;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char b = static_cast<unsigned char>(text[i + k]);
    if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return false;
    // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    value = (value << 6) | (b & 0x3F);
  }
  *c = value;
  i += length;
  return true;
}

bool IsWellFormedUtf8(const std::string& text) {
  char32_t c;
  for (size_t i = 0; i < text.size();)
    if (!NextUtf8CodePoint(text, i, &c)) return false;
  return true;
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // For 0x1F600, subtracting 0x10000 leaves 0xF600. Its upper ten bits, 0x3D, give D83D, and its
    // lower ten, 0x200, give DE00.
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

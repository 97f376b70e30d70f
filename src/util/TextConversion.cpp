#include "util/TextConversion.h"

#include "platform/TextCodec.h"

std::string Utf16ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (IsSurrogate(c)) break;  // only a high surrogate followed by a low one makes a code point
    AppendUtf8(out, c);
  }
  return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  char32_t c;
  for (size_t i = 0; i < text.size() && NextUtf8CodePoint(text, i, &c);) AppendUtf16(out, c);
  return out;
}

#include "settings/FontSpec.h"

#include <climits>

#include "platform/WideText.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

// Longest file name kept; a longer one is cut here.
const size_t kMaxFileLength = 250;

bool IsAsciiSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// A decimal integer with an optional sign after optional white space, as the
// C library's %d reads it; a number outside int does not read.
bool ReadInt(const std::u16string& text, size_t& pos, int* value) {
  while (pos < text.size() && IsAsciiSpace(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) negative = text[pos++] == u'-';
  const size_t start = pos;
  long long number = 0;
  for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos) {
    number = number * 10 + (text[pos] - u'0');
    if (number > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (pos == start) return false;
  if (negative) number = -number;
  if (number > INT_MAX) return false;
  *value = static_cast<int>(number);
  return true;
}

bool ReadChar(const std::u16string& text, size_t& pos, char16_t c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

FontSpec::FontSpec(const std::u16string& text) {
  size_t pos = 0;
  bool ok = ReadInt(text, pos, &size) && ReadChar(text, pos, u',') &&
            ReadInt(text, pos, &faceIndex) && ReadChar(text, pos, u',') &&
            ReadChar(text, pos, u'"');
  if (ok) {
    // The closing quote and whatever follows it are not checked.
    size_t end = text.find(u'"', pos);
    if (end == std::u16string::npos) end = text.size();
    file = text.substr(pos, std::min(end - pos, kMaxFileLength));
    ok = !file.empty();
  }
  if (!ok) throw CExp("Font init " + Utf16ToUtf8(text));
}

std::u16string FontText(const std::u16string& file, int size, int faceIndex) {
  return WideNumber(size) + u"," + WideNumber(faceIndex) + u",\"" + file + u"\"";
}

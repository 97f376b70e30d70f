#include "util/PathConversion.h"

#include "util/TextConversion.h"

bool WidePathToUtf8(const std::u16string& path, std::string* utf8) {
  if (path.find(u'\0') != std::u16string::npos) return false;
  std::string converted = Utf16ToUtf8(path);
  // The conversion stops at the first ill-formed unit, so a complete one
  // converts back to the same length.
  if (Utf8ToUtf16(converted).size() != path.size()) return false;
  *utf8 = std::move(converted);
  return true;
}

bool Utf8PathToWide(const std::string& path, std::u16string* wide) {
  if (path.find('\0') != std::string::npos) return false;
  std::u16string converted = Utf8ToUtf16(path);
  if (Utf16ToUtf8(converted).size() != path.size()) return false;
  *wide = std::move(converted);
  return true;
}

/*
 * Walks the stem once, keeping whether the last unit was a small letter, for camel-case breaks,
 * and whether it was a non-letter, so a run gives one blank; compact makes every blank add
 * nothing.
 */
#include "util/NameToWords.h"

namespace {

bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }

}  // namespace

std::u16string NameToWords(const std::u16string& name, bool compact, bool cutExtension) {
  std::u16string stem = name;
  if (cutExtension) {
    // Only the last dot counts: "a.b.jpg" keeps "a.b".
    const size_t dot = stem.rfind(u'.');
    if (dot != std::u16string::npos) stem.erase(dot);
  }
  std::u16string words;
  const auto blank = [&] {
    if (!compact) words += u' ';
  };
  blank();
  bool afterLower = false;
  bool afterNonLetter = false;
  for (char16_t c : stem) {
    if (IsLower(c) || IsUpper(c)) {
      if (IsUpper(c) && afterLower) blank();
      words += c;
      afterNonLetter = false;
    } else {
      if (!afterNonLetter) blank();
      afterNonLetter = true;
    }
    afterLower = IsLower(c);
  }
  blank();
  return words;
}

std::u16string FileNameToWords(const std::u16string& fileName, bool compact) {
  return NameToWords(fileName, compact, true);
}

/*
 * Converts typed words to LIKE patterns, always through WildcardToLike after UTF-8 conversion.
 */
#include "search/SearchPatterns.h"

#include "database/SqlFunctions.h"
#include "util/TextConversion.h"

std::string LikeText(const std::u16string& text) { return WildcardToLike(Utf16ToUtf8(text)); }

// Each "%%" becomes one '%' once the template is formatted.
std::string ContainingPattern(const std::u16string& text) { return "%%" + LikeText(text) + "%%"; }

bool IsOnlyPercent(const std::string& pattern) {
  return pattern.find_first_not_of('%') == std::string::npos;
}

std::string WordPattern(const std::u16string& word, bool fuzzy) {
  // A lone "@" is not exact: it becomes the containing pattern of "@".
  bool exact = word.size() > 1 && word[0] == u'@';
  std::u16string rest = exact ? word.substr(1) : word;
  if (fuzzy) return "~" + LikeText(rest);
  return exact ? LikeText(rest) : ContainingPattern(rest);
}

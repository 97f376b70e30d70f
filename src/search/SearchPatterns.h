#pragma once
// The three forms a search word takes inside SQL, all made by one conversion
// (WildcardToLike), so that no character typed reaches SQL otherwise.

#include <string>

// W(text): the UTF-8 text as a LIKE pattern of a printf-style template.
std::string LikeText(const std::u16string& text);
// "%%" + W(text) + "%%": any text containing the word.
std::string ContainingPattern(const std::u16string& text);
// Whether a pattern is made of '%' only (the empty one included): it stands
// for every name, so no id look-up is worth running.
bool IsOnlyPercent(const std::string& pattern);
// The pattern of a typed word as it stands after its '-' and '~' were cut:
// fuzzy ("~" + W), exact (a leading '@' cut, W) or containing.
std::string WordPattern(const std::u16string& word, bool fuzzy);

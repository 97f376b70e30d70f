/*
 * Writes the texts a tag-list row produces: the field text after a name is added, and the question
 * asked before tags are combined.
 */
#include "shell/TagRowTexts.h"

#include <algorithm>

bool FieldTakesTagName(InputMode mode) {
  return mode == InputAddTags || mode == InputFastSearch || mode == InputDeepSearch;
}

FieldText FieldWithTagName(InputMode mode, const std::u16string& typed, const std::u16string& name) {
  FieldText field{mode == InputFastSearch ? InputDeepSearch : mode, typed};
  // The quote trigger depends on the field's mode. In deep search, "red car" is quoted, so typing
  // "sky" and clicking it gives sky "red car". In Add tags, only a comma triggers quoting.
  const char16_t inside = field.mode == InputAddTags ? u',' : u' ';
  const std::u16string term = name.find(inside) != std::u16string::npos ? u'"' + name + u'"' : name;
  if (!field.text.empty()) field.text += field.mode == InputAddTags ? u", " : u" ";
  field.text += term;
  return field;
}

std::u16string CombineTagsQuestion(const std::vector<std::u16string>& names, const std::u16string& target) {
  constexpr size_t kWritten = 5;
  const size_t count = names.size();
  std::u16string list;
  for (size_t i = 0; i < std::min(count, kWritten); ++i) {
    // The first name opens with a quote. The last name joins with " and " only when it is among
    // the first five. With seven names, index 6 is never reached, so five names are joined by
    // commas and followed by "...".
    if (i == 0)
      list += u"'";
    else if (i == count - 1)
      list += u" and '";
    else
      list += u", '";
    list += names[i] + u"'";
  }
  if (count > kWritten) list += u"...";
  return u"Combine tags? This will make " + list + u" point to '" + target + u"'.";
}

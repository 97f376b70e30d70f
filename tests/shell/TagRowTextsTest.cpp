// The texts a tag-list row makes: its name joined to the tag or search field,
// and the question asked before dragged rows are combined.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/TagRowTexts.h"
#include "util/TextConversion.h"

namespace {

using Names = std::vector<std::u16string>;

// The question lists up to five names, joined by commas with "and" before the last; from a sixth
// name on, the rest are dropped and "..." follows the fifth. A name equal to the target, as in the
// third case, is still listed.
TEST(CombineTagsQuestion, NamesAtMostFiveSelectedRowsAndTheTarget) {
  const struct {
    Names names;
    const char* question;
  } cases[] = {
      {{u"cat"}, "Combine tags? This will make 'cat' point to 'dog'."},
      {{u"cat", u"mouse"}, "Combine tags? This will make 'cat' and 'mouse' point to 'dog'."},
      {{u"cat", u"dog", u"mouse"}, "Combine tags? This will make 'cat', 'dog' and 'mouse' point to 'dog'."},
      {{u"a", u"b", u"c", u"d", u"e"}, "Combine tags? This will make 'a', 'b', 'c', 'd' and 'e' point to 'dog'."},
      {{u"a", u"b", u"c", u"d", u"e", u"f"}, "Combine tags? This will make 'a', 'b', 'c', 'd', 'e'... point to 'dog'."},
      {{u"a", u"b", u"c", u"d", u"e", u"f", u"g"},
       "Combine tags? This will make 'a', 'b', 'c', 'd', 'e'... point to 'dog'."},
  };
  // The failure message gives the number of names, so the case that failed can be found.
  for (const auto& c : cases)
    EXPECT_EQ(Utf16ToUtf8(CombineTagsQuestion(c.names, u"dog")), c.question) << c.names.size() << " names";
}

TEST(FieldWithTagName, TagAndSearchFieldsTakeTheNameAsOneTerm) {
  // In search modes a name with a space is quoted and "a,b" is left bare, and fast search becomes
  // deep search. Add tags joins with ", " and quotes only a name holding a comma. Empty typed text
  // yields the name alone.
  const struct {
    InputMode mode;
    const char16_t* typed;
    const char16_t* name;
    InputMode newMode;
    const char* text;
  } cases[] = {
      {InputFastSearch, u"beach", u"blue sky", InputDeepSearch, "beach \"blue sky\""},
      {InputFastSearch, u"", u"sky", InputDeepSearch, "sky"},
      {InputDeepSearch, u"beach", u"Paris, France", InputDeepSearch, "beach \"Paris, France\""},
      {InputDeepSearch, u"beach", u"a,b", InputDeepSearch, "beach a,b"},
      {InputAddTags, u"beach", u"blue sky", InputAddTags, "beach, blue sky"},
      {InputAddTags, u"", u"blue sky", InputAddTags, "blue sky"},
      // Quoted, the comma stays inside the one name.
      {InputAddTags, u"beach", u"Paris, France", InputAddTags, "beach, \"Paris, France\""},
  };
  for (const auto& c : cases) {
    const FieldText field = FieldWithTagName(c.mode, c.typed, c.name);
    EXPECT_EQ(field.mode, c.newMode) << c.text;
    EXPECT_EQ(Utf16ToUtf8(field.text), c.text);
  }
  // These five modes report that they take no tag name, while add tags and both searches do.
  for (InputMode mode : {InputNone, InputFileMask, InputRenameView, InputFindTags, InputMoveFiles})
    EXPECT_FALSE(FieldTakesTagName(mode)) << mode;
  for (InputMode mode : {InputAddTags, InputFastSearch, InputDeepSearch}) EXPECT_TRUE(FieldTakesTagName(mode));
}

}  // namespace

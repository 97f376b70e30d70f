#pragma once
// The texts a row of the tag list makes: its name added to the tag or search
// field, and the question asked before dragged rows are combined into the tag
// of the row they were dropped on.

#include <string>
#include <vector>

#include "shell/InputMode.h"

struct FieldText {
  InputMode mode;
  std::u16string text;
};

// Whether a click on a row adds its name to a field open in this mode: Add
// tags, Fast Search and Deep Search.
bool FieldTakesTagName(InputMode mode);
// The field after a click on the row `name`, `typed` being its text. A fast
// search becomes a deep one, where a name with a blank is quoted to stay one
// term; in Add tags the names are separated by ", " and a name holding a
// comma is quoted to stay one name.
FieldText FieldWithTagName(InputMode mode, const std::u16string& typed, const std::u16string& name);

// "Combine tags? This will make 'a', 'b' and 'c' point to 't'.": at most five
// names are written, followed by "..." when there are more.
std::u16string CombineTagsQuestion(const std::vector<std::u16string>& names, const std::u16string& target);

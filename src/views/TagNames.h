#pragma once
// The names a tagging command takes from an "Add tags" text, asking before a
// tag the library does not know yet is made.

#include <string>
#include <vector>

class DBInterface;

// Whether a new tag of this name may be made: yes without a question when
// the ConfirmNewTag setting is 0, otherwise the user's OK to "Insert tag".
bool AskInsertTag(const std::u16string& name);
// Whether the name is taken as it stands: a known tag, or a new one
// AskInsertTag lets through; never a name too short to be a tag.
bool AcceptTagName(const std::u16string& name, DBInterface& library);

// The names of the text, split at commas outside double quotes (a quoted
// name keeps its commas and loses its quotes) and cut of blanks at both ends,
// in the order of the text: those AcceptTagName takes.
std::vector<std::u16string> AcceptTagNames(const std::u16string& text, DBInterface& library);

#pragma once
// Cutting search and tag texts into pieces, quoted stretches kept whole.

#include <string>
#include <vector>

// The non-empty pieces of text between separators. With a quote character, a
// quoted stretch (separators included) belongs to the piece it stands in, the
// quotes are dropped and mark, when not 0, stands where the quote opened; an
// unclosed quote runs to the end.
//   search texts:   Split(text, u' ', u'"', u'@')
//   tag texts:      Split(text, u',', u'"')
std::vector<std::u16string> Split(const std::u16string& text, char16_t separator, char16_t quote = 0,
                                  char16_t mark = 0);

// The text without the blanks (" " only) at its ends.
std::u16string TrimBlanks(const std::u16string& text);

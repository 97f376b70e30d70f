#pragma once
// Letters and case are judged on ASCII alone: A-Z and a-z are the letters;
// digits, punctuation and everything outside ASCII are not.

#include <string>

// Levenshtein distance between the first limit characters of a and of b
// (limit -1, or any negative, means whole texts), with A-Z matching a-z.
// -1 when either counted part is empty.
int EditDistance(const std::u16string& a, const std::u16string& b, int limit = -1);

#pragma once
// The functions the library adds to SQLite for the search language: simple,
// fuzzy, permute, fullpath and colcomp_rgb; and the one conversion that turns
// a user's wildcard pattern into a LIKE pattern.

#include <string>

struct sqlite3;
class DBInterface;

// Registers the five functions on the connection; fullpath answers from db.
void RegisterSqlFunctions(sqlite3* connection, DBInterface* db);

// The letters a-z of the text (A-Z folded), or its digits when it has none.
std::u16string SimpleText(const std::u16string& text);
// Similarity 0..1 of the pattern to the first close stretch of the name, or
// else to its best stretch.
double FuzzyMatch(const std::u16string& name, const std::u16string& pattern);
// Second word first and first word last: "new york city hall" gives
// "york city new".
std::u16string PermuteWords(const std::u16string& text);
// 1 when the colour text's average colour lies within 31 of (r, g, b) in every
// channel; 0 otherwise, also for no text or one that does not parse.
int ColorCloseRgb(const char* color, int r, int g, int b);

// A wildcard pattern ("*", "?") as a LIKE pattern to be pasted into a template
// that is expanded once more: quotes doubled, "*" and "%" become "%%", "?"
// becomes "_". So no character of the user's text can act as a directive.
std::string WildcardToLike(const std::string& pattern);

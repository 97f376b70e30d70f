#pragma once
// Text helpers shared by the search language, the word index, tags and the
// widgets. Letters and case are judged on ASCII alone: A-Z and a-z are the
// letters; digits, punctuation and everything outside ASCII are not.

#include <cstdint>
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

// Levenshtein distance between the first limit characters of a and of b
// (limit -1, or any negative, means whole texts), with A-Z matching a-z.
// -1 when either counted part is empty.
int EditDistance(const std::u16string& a, const std::u16string& b, int limit = -1);

// The words of a name between blanks, for the word index: every run of
// non-letters becomes one blank and a capital after a small letter starts a
// new word ("HolidayPhoto_2007" -> " Holiday Photo  "). The result starts and
// ends with a blank. compact gives the letters alone, with no blanks.
std::u16string NameToWords(const std::u16string& name, bool compact, bool cutExtension);
std::u16string FileNameToWords(const std::u16string& fileName, bool compact);

// A short local date text for a time (seconds since 1970) as seen from now:
// the time of day for today, weekday and time for the last six days (and the
// future), month and day within 360 days, else month, day and year.
std::u16string FormatRelativeTime(int time);
std::u16string FormatRelativeTime(int time, int64_t now);

// text with "..." in its middle, k characters long for an even k and k - 1
// for an odd one; unchanged when k < 3 or the text is at most k - 3 long.
// A text only slightly longer than k - 3 still gets its "...", so callers
// that need a fit lower k until it fits.
std::u16string ShortenMiddle(const std::u16string& text, int k);

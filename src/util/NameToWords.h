#pragma once
// Letters and case are judged on ASCII alone: A-Z and a-z are the letters;
// digits, punctuation and everything outside ASCII are not.

#include <string>

// The words of a name between blanks, for the word index: every run of
// non-letters becomes one blank and a capital after a small letter starts a
// new word ("HolidayPhoto_2007" -> " Holiday Photo  "). The result starts and
// ends with a blank. compact gives the letters alone, with no blanks.
std::u16string NameToWords(const std::u16string& name, bool compact, bool cutExtension);
std::u16string FileNameToWords(const std::u16string& fileName, bool compact);

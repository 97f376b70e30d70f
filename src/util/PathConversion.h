#pragma once
// Paths cross between wide text and the UTF-8 bytes Linux names files with.
// Unlike Utf16ToUtf8/Utf8ToUtf16, which stop quietly at an ill-formed place,
// these refuse a text that would not convert whole: a shortened path names
// another file, and a zero byte would end it early at the system call.

#include <string>

bool WidePathToUtf8(const std::u16string& path, std::string* utf8);
bool Utf8PathToWide(const std::string& path, std::u16string* wide);

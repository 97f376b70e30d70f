#pragma once
// Queries and changes of single files and folders by wide path. Nothing here
// throws: failure is -1, false or "".

#include <string>

// Last write of the file or folder; -1 when it cannot be found.
int GetFileModifiedTime(const std::u16string& path);
// Whether the file or folder exists, and when time > 0, whether it was last
// written at exactly that second. The path is taken literally (no wildcards);
// one ending in '/' finds nothing.
bool FileExists(const std::u16string& path, int time);
// The same for a path already in UTF-8, as the library stores names.
bool FileExists(const std::string& path, int time);
bool SetFileModifiedTime(const std::u16string& path, int time);
bool IsDirectory(const std::u16string& path);
// The low 32 bits of the size; -1 when the file cannot be found.
int GetFileSizeByPath(const std::u16string& path);
// Why the folder cannot be listed, or the file opened for reading, in the
// system's words ("Permission denied"); "" when it can.
std::u16string FolderOpenFailure(const std::u16string& folder);
std::u16string FileOpenFailure(const std::u16string& path);
// The system's words for a path too long for GetFullPath.
std::u16string PathTooLongText();
// The absolute form of path, worked out without touching the disk; "" for ""
// and for a result of 499 characters or more.
std::u16string GetFullPath(const std::u16string& path);

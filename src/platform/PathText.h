#pragma once
// Folder texts use '/'; these helpers are the only places that know it.

#include <string>

constexpr char kPathSeparatorChar = '/';
constexpr char16_t kPathSeparator = u'/';

// The folder part of a path, up to and including its last separator ("" when none).
std::u16string PathFolderPart(const std::u16string& path);
// The name after the last separator (the whole text when none).
std::u16string PathNamePart(const std::u16string& path);
// folder + name, with exactly one separator between them.
std::u16string PathJoin(const std::u16string& folder, const std::u16string& name);
std::string PathJoin(const std::string& folder, const std::string& name);
// The folder part of a path without its last separator: "." when there is
// none, "/" for a name right below the root.
std::string FolderOfPath(const std::string& path);

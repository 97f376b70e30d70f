#pragma once
// A folder's entries with what a view needs of each: whether it is a folder
// and when it was last written.

#include <string>
#include <vector>

struct FolderEntry {
  std::u16string name;
  bool isDirectory = false;
  int modified = 0;  // seconds since 1970
};

// The entries of folder whose names match pattern ('*' and '?', ASCII case
// folded), in the order the system lists them; "." and ".." are not listed,
// nor names that are not valid UTF-8 or that vanished while listed.
std::vector<FolderEntry> ListFolderEntries(const std::u16string& folder, const std::u16string& pattern);

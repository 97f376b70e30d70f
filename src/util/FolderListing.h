#pragma once
// A folder's entries as wide names, for the views that load pictures.

#include <string>
#include <vector>

// The names in folder matching pattern ('*' and '?', ASCII case folded), in no
// particular order. Names that are not valid UTF-8 are left out: converted,
// they would be cut short and name another file or none.
std::vector<std::u16string> ListFolderByPattern(const std::u16string& folder, const std::u16string& pattern);

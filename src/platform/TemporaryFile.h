#pragma once
// Files that are written under a name of their own and moved into place only
// when complete, so that nobody ever finds half a file under the final name.

#include <cstdio>
#include <string>

// Creates and opens for writing a new file named prefix + six random
// characters + suffix. The creation is exclusive, so the file belongs to this
// writer alone. Stores the chosen name in *path; nullptr on failure.
FILE* CreateUniqueFileStream(const std::string& prefix, const std::string& suffix,
                             std::string* path);

// Moves a file to a new name on the same file system, atomically replacing a
// file already there.
bool RenameReplacing(const std::string& from, const std::string& to);

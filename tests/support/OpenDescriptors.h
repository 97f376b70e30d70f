#pragma once
// What this process holds open, and what a writer left behind in a folder.

#include <string>

// How many of this process's descriptors are open on the file at path.
int DescriptorsOpenOn(const std::string& path);

// How many names in the folder end with the suffix (".tmp", say).
int FilesEndingWith(const std::string& folder, const std::string& suffix);

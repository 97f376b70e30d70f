#pragma once
// The per-user and system folders of the XDG base directory rules. A variable
// that is unset, empty or not an absolute path is ignored, as the rules say.
// Every function returns "" when the folder cannot be named (no usable HOME).

#include <string>

std::string HomeFolder();
// $XDG_CONFIG_HOME, else ~/.config
std::string UserConfigFolder();
// The first entry of $XDG_CONFIG_DIRS, else /etc/xdg
std::string SystemConfigFolder();
// $XDG_DATA_HOME, else ~/.local/share
std::string UserDataFolder();

// Creates a folder and the missing folders above it; true when it exists
// as a folder afterwards.
bool CreateFolderWithParents(const std::string& path);

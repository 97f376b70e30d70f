#pragma once
// "-assoc": records the program as the application that opens JPEG and PNG
// files, under the current user's or the machine's registry root. This only
// writes the program's own registry file; nothing is registered with the
// desktop.

#include <string>

#include "platform/RegistryStore.h"

// The open command: the program's path and the file placeholder, each in
// double quotes, so a path with blanks stays one argument.
std::u16string OpenCommand(const std::u16string& programPath);

// Write failures (no right to write the machine's file) are not reported.
void RegisterFileAssociations(RegistryRoot root);

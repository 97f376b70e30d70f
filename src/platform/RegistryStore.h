#pragma once
// The registry, kept in one text file per root (format: RegistryDocument.h):
//   HKEY_CURRENT_USER   $XDG_CONFIG_HOME/Lumisto/registry.reg (~/.config by default)
//   HKEY_LOCAL_MACHINE  <first of $XDG_CONFIG_DIRS, /etc/xdg by default>/Lumisto/registry.reg
// Each call reads the file; each write replaces it atomically, so a crash in
// the middle leaves the previous file whole. Inside a RegistryBatch the file
// is read once and replaced once, when the outermost batch ends.

#include <string>

#include "platform/RegistryDocument.h"

enum RegistryRoot {
  HKEY_CURRENT_USER,
  HKEY_LOCAL_MACHINE,
};

// The file that holds a root; "" when its folder cannot be named.
std::string RegistryFilePath(RegistryRoot root);

bool RegistryGetValue(RegistryRoot root, const std::string& key, const std::string& name,
                      RegistryValue* value);
// Creates the key (and the file and its folder) when missing.
bool RegistrySetValue(RegistryRoot root, const std::string& key, const std::string& name,
                      const RegistryValue& value);

// Replaces a file with new content so that readers, and a crash at any point,
// see either the old file or the new one: a temporary beside it, synced, then
// renamed over it. Also used by tests to set up registry files.
bool ReplaceFileAtomically(const std::string& path, const std::string& content);

class RegistryBatch {
 public:
  RegistryBatch();
  // The outermost batch writes every root that was changed; a failure is
  // ignored, like that of any write.
  ~RegistryBatch();
  RegistryBatch(const RegistryBatch&) = delete;
  RegistryBatch& operator=(const RegistryBatch&) = delete;
};

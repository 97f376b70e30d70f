#pragma once
// What the end-to-end tests start the real program from: the folders of a
// user of its own who has already seen the welcome message, and an empty
// pictures folder.

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/ScopedEnvironment.h"
#include "support/TestFolder.h"
#include "util/Registry.h"

inline bool ToolsMissing() {
  return access("/usr/bin/xdotool", X_OK) != 0 && access("/usr/local/bin/xdotool", X_OK) != 0;
}

// XDG folders of their own; the welcome message would cover the view.
struct FreshUserFolders : FreshXdgFolders {
  FreshUserFolders() {
    RegWriteDword("Software\\Lumisto\\Lumisto\\Preferences", "WelcomeMessage", 4044, HKEY_CURRENT_USER);
  }
  std::string LibraryPath() const { return DataHome() + "/Lumisto/lumisto.db"; }
};

struct FreshStart {
  FreshStart() : pictures(root.File("pictures")) { mkdir(pictures.c_str(), 0755); }
  std::string File(const std::string& name) const { return pictures + "/" + name; }

  FreshUserFolders folders;
  TestFolder root;
  std::string pictures;
};

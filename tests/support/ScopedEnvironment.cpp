/*
 * Swaps environment variables for a scope and restores them afterwards, and points the XDG
 * variables at new folders inside a test folder.
 */
#include "support/ScopedEnvironment.h"

#include <sys/stat.h>

#include <cstdlib>

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name, const char* value)
    : name_(name) {
  const char* old = std::getenv(name);
  // This flag tells an unset variable apart from one set to an empty string, so the destructor
  // unsets the variable instead of restoring "".
  wasSet_ = old != nullptr;
  if (old) saved_ = old;
  if (value) setenv(name, value, 1);
  else unsetenv(name);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
  if (wasSet_) setenv(name_.c_str(), saved_.c_str(), 1);
  else unsetenv(name_.c_str());
}

namespace {

std::string MadeFolder(const std::string& path) {
  // Returns the path it was given so that one member initializer can both create the folder and
  // store its path.
  mkdir(path.c_str(), 0777);
  return path;
}

}  // namespace

// Members initialise in declaration order: the folder, then the paths, then the variables that
// read those paths.
FreshXdgFolders::FreshXdgFolders()
    : home_(MadeFolder(folder_.File("home"))),
      configHome_(MadeFolder(folder_.File("config"))),
      dataHome_(folder_.File("data")),
      systemConfig_(MadeFolder(folder_.File("xdg"))),
      homeVariable_("HOME", home_.c_str()),
      configVariable_("XDG_CONFIG_HOME", configHome_.c_str()),
      dataVariable_("XDG_DATA_HOME", dataHome_.c_str()),
      systemVariable_("XDG_CONFIG_DIRS", systemConfig_.c_str()) {}

#pragma once
// Environment variables set for the length of one test and put back after it.

#include <string>

#include "support/TestFolder.h"

class ScopedEnvironmentVariable {
 public:
  // value nullptr unsets the variable.
  ScopedEnvironmentVariable(const char* name, const char* value);
  ~ScopedEnvironmentVariable();
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  std::string name_;
  std::string saved_;
  bool wasSet_;
};

// HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CONFIG_DIRS pointed at folders
// of a fresh test folder. The data folder does not exist yet; the others do.
class FreshXdgFolders {
 public:
  FreshXdgFolders();
  const std::string& Home() const { return home_; }
  const std::string& ConfigHome() const { return configHome_; }
  const std::string& DataHome() const { return dataHome_; }
  const std::string& SystemConfig() const { return systemConfig_; }
  // The registry files of HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
  std::string UserRegistry() const { return configHome_ + "/Lumisto/registry.reg"; }
  std::string MachineRegistry() const { return systemConfig_ + "/Lumisto/registry.reg"; }

 private:
  TestFolder folder_;
  std::string home_, configHome_, dataHome_, systemConfig_;
  ScopedEnvironmentVariable homeVariable_, configVariable_, dataVariable_, systemVariable_;
};

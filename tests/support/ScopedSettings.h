#pragma once
// The global settings table put back, every setting whole (number and text),
// as it was when the guard was made, whatever the scope changed in between:
// the test itself, or the code under test (the main screen records the build
// whose welcome it showed).

#include <string>
#include <utility>
#include <vector>

#include "settings/Setting.h"
#include "settings/SettingId.h"

class ScopedSettings {
 public:
  ScopedSettings();
  // Then sets these int settings.
  ScopedSettings(std::initializer_list<std::pair<SettingId, int>> ints);
  ~ScopedSettings();
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

  void Int(SettingId id, int value);
  void Double(SettingId id, double value);
  void Text(SettingId id, const std::u16string& value);

 private:
  std::vector<Setting> saved_;
};

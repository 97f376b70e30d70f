#pragma once
// One entry of the settings table and how it moves to and from the registry.

#include <string>

#include "settings/SettingId.h"

enum SettingKind {
  KindString = 0,
  KindInt = 1,
  KindDouble = 2,
  KindFont = 3,
};

struct Setting {
  SettingKind kind;
  SettingId id;
  std::string name;
  int intValue = 0;
  double doubleValue = 0.0;
  std::u16string text;

  // Replaces the value with the one stored in the registry when that one reads.
  void Load();
  // Writes the value; a failure is ignored.
  void Save() const;
};

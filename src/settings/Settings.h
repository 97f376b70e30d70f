#pragma once
// The typed table of the program's 55 settings, loaded from the registry when
// it is built and written back when it is destroyed.

#include <memory>
#include <string>
#include <vector>

#include "settings/FontSpec.h"
#include "settings/Setting.h"
#include "settings/SettingId.h"

class Settings {
 public:
  explicit Settings(bool saveOnDestroy);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  int GetInt(SettingId id) const;
  double GetDouble(SettingId id) const;
  std::u16string GetString(SettingId id) const;
  FontSpec GetFont(SettingId id) const;
  void SetInt(SettingId id, int value);

  // The first entry with this id; "Id not found" when there is none.
  Setting& Find(SettingId id) const;

  // Writes every entry to the registry in creation order, as the destructor does.
  void Save() const;

  // False when the data folder could not be made while the table was built
  // (its box was shown): the table is then never saved.
  bool DataFolderMade() const { return dataFolderMade_; }

 private:
  void AddInt(SettingId id, const char* name, int value);
  void AddDouble(SettingId id, const char* name, double value);
  void AddString(SettingId id, const char* name, const std::u16string& value);
  void AddFont(SettingId id, const char* name, const std::u16string& file, int faceIndex,
               int size);
  void Append(std::unique_ptr<Setting> entry);

  bool saveOnDestroy_;
  bool dataFolderMade_ = true;
  std::vector<std::unique_ptr<Setting>> entries_;
};

// The one table of the program, built during static initialisation.
extern Settings g_settings;

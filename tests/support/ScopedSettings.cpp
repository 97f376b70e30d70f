/*
 * Copies every setting of g_settings, in id order, when constructed, and writes each copy back by
 * id when destroyed. The setters change the live table in between.
 */
#include "support/ScopedSettings.h"

#include "settings/Settings.h"

namespace {

// The ids run from 0 to the last one, ConfirmNewTag.
constexpr int kSettingCount = ConfirmNewTag + 1;

}  // namespace

ScopedSettings::ScopedSettings() {
  // Each Setting is copied whole, so its double and text values are restored as well as its int.
  for (int id = 0; id < kSettingCount; ++id) saved_.push_back(g_settings.Find(static_cast<SettingId>(id)));
}

// Delegating takes the snapshot before the given ints are applied, so those ints are undone too.
ScopedSettings::ScopedSettings(std::initializer_list<std::pair<SettingId, int>> ints) : ScopedSettings() {
  for (const auto& [id, value] : ints) Int(id, value);
}

ScopedSettings::~ScopedSettings() {
  for (const Setting& setting : saved_) g_settings.Find(setting.id) = setting;
}

void ScopedSettings::Int(SettingId id, int value) { g_settings.Find(id).intValue = value; }

void ScopedSettings::Double(SettingId id, double value) { g_settings.Find(id).doubleValue = value; }

void ScopedSettings::Text(SettingId id, const std::u16string& value) { g_settings.Find(id).text = value; }

/*
 * Opens the database file the settings name, then copies the word and IPTC settings, since
 * OpenConnection resets the options to defaults.
 */
#include "database/DBInterface.h"
#include "settings/Settings.h"

void DBInterface::Open() {
  OpenConnection(g_settings.GetString(DatabaseLocation));
  options_.minWordLength = g_settings.GetInt(MinWordLength);
  options_.maxWordLength = g_settings.GetInt(MaxWordLength);
  options_.syncIptc = g_settings.GetInt(SyncIPTC);
  CreateSchema();
}

#include "database/DBInterface.h"
#include "database/LibraryOptions.h"
#include "settings/Settings.h"

void DBInterface::Open() {
  OpenConnection(g_settings.GetString(DatabaseLocation));
  g_libraryOptions.minWordLength = g_settings.GetInt(MinWordLength);
  g_libraryOptions.maxWordLength = g_settings.GetInt(MaxWordLength);
  g_libraryOptions.syncIptc = g_settings.GetInt(SyncIPTC);
  CreateSchema();
}

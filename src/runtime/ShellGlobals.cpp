#include "runtime/ShellGlobals.h"

#include <clocale>

#include "database/DBInterface.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"

// The globals built before main, in one file so that they are built in this
// order and destroyed in the reverse one: the database is closed before the
// settings table writes every value back to the registry.

// Before anything reads text: towlower and the C library's multibyte functions
// must know UTF-8, and dates are formatted in the user's language. LC_NUMERIC
// stays "C", since settings and rotations are stored as "%f" texts with a point.
static const bool g_localeSet = [] {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  std::setlocale(LC_TIME, "");
  return true;
}();

// Each setting is read from the registry as it is created; all are written back
// when the table is destroyed.
Settings g_settings(true);
// Holds the thumbnail-cache folder text, empty until the settings are applied.
RuntimeValues g_runtime;
// Constructed without a connection; the main screen opens it.
DBInterface TheDB;
SDL_mutex* const g_backgroundMutex = SDL_CreateMutex();

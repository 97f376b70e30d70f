#include "settings/Settings.h"

// Built during static initialisation, before main; saved at normal exit.
Settings g_settings(true);

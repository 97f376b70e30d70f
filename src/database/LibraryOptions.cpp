/*
 * Defines g_libraryOptions with the defaults: words 3 to 25 long, syncIptc 0.
 */
#include "database/LibraryOptions.h"

LibraryOptions g_libraryOptions;

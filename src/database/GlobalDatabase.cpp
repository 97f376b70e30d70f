/*
 * Defines TheDB, the single DBInterface object kept at namespace scope.
 */
#include "database/DBInterface.h"

DBInterface TheDB;

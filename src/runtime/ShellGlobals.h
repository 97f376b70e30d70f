#pragma once
// The globals of the shell built before main runs. They are all defined in
// ShellGlobals.cpp, in this order: the locale (not an object), g_settings (settings/Settings.h), g_runtime
// with the thumbnail-cache folder text (runtime/RuntimeValues.h), TheDB
// (database/DBInterface.h) and the mutex below.

#include <SDL.h>

// Guards the background-job counter (runtime/BackgroundJobs.h).
extern SDL_mutex* const g_backgroundMutex;

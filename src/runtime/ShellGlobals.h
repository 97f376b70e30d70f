#pragma once
// The globals of the shell built before main runs. They are all defined in
// ShellGlobals.cpp, in this order: the locale (not an object), g_settings (settings/Settings.h), g_runtime
// with the thumbnail-cache folder text (runtime/RuntimeValues.h), TheDB
// (database/DBInterface.h), the thread list and the mutex below.

#include <SDL.h>

#include <vector>

// Threads started for background work. The program starts none, so the list
// stays empty; it is guarded by g_backgroundMutex.
extern std::vector<SDL_Thread*> g_backgroundThreads;

// The program's only lock: it guards the background-job counter and the
// thread list.
extern SDL_mutex* const g_backgroundMutex;

#pragma once
// The globals of the shell built before main runs, all defined in
// ShellGlobals.cpp so that they are built in one known order and destroyed in
// the reverse one.

#include <SDL.h>

#include <vector>

// Threads started for background work. The program starts none, so the list
// stays empty; it is guarded by g_backgroundMutex.
extern std::vector<SDL_Thread*> g_backgroundThreads;

// The program's only lock: it guards the background-job counter and the
// thread list.
extern SDL_mutex* const g_backgroundMutex;

#include "runtime/ShellGlobals.h"

// Definition order is construction order.
std::vector<SDL_Thread*> g_backgroundThreads;
SDL_mutex* const g_backgroundMutex = SDL_CreateMutex();

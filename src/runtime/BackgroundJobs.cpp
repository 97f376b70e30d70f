#include "runtime/BackgroundJobs.h"

#include "runtime/ShellGlobals.h"

static int s_backgroundJobCount = 0;

int GetBackgroundJobCount() {
  SDL_mutexP(g_backgroundMutex);
  int count = s_backgroundJobCount;
  SDL_mutexV(g_backgroundMutex);
  return count;
}

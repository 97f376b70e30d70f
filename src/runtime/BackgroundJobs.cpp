/*
 * Keeps a job count and a progress counter under g_backgroundMutex. Workers raise the counter and
 * broadcast a condition, and the main thread compares it with the value it last took, waiting only
 * when the two match.
 */
#include "runtime/BackgroundJobs.h"

#include "runtime/ShellGlobals.h"

namespace {

int s_backgroundJobCount = 0;
// Raised by every report; the main thread remembers the value it last took.
uint64_t s_progress = 0;
uint64_t s_progressTaken = 0;

SDL_cond* ProgressSignal() {
  static SDL_cond* const signal = SDL_CreateCond();
  return signal;
}

void AddProgress() {
  ++s_progress;
  SDL_CondBroadcast(ProgressSignal());
}

}  // namespace

int GetBackgroundJobCount() {
  SDL_mutexP(g_backgroundMutex);
  int count = s_backgroundJobCount;
  SDL_mutexV(g_backgroundMutex);
  return count;
}

void BeginBackgroundJob() {
  // Made before any worker can signal it.
  ProgressSignal();
  SDL_mutexP(g_backgroundMutex);
  ++s_backgroundJobCount;
  SDL_mutexV(g_backgroundMutex);
}

void EndBackgroundJob() {
  SDL_mutexP(g_backgroundMutex);
  --s_backgroundJobCount;
  AddProgress();
  SDL_mutexV(g_backgroundMutex);
}

void ReportBackgroundProgress() {
  SDL_mutexP(g_backgroundMutex);
  AddProgress();
  SDL_mutexV(g_backgroundMutex);
}

bool TakeBackgroundProgress(uint32_t milliseconds) {
  SDL_mutexP(g_backgroundMutex);
  // The counter is compared, not the signal, so progress made before the call is never missed. A
  // timeout or spurious wake simply rereads it.
  if (s_progress == s_progressTaken && milliseconds > 0)
    SDL_CondWaitTimeout(ProgressSignal(), g_backgroundMutex, milliseconds);
  const bool progressed = s_progress != s_progressTaken;
  s_progressTaken = s_progress;
  SDL_mutexV(g_backgroundMutex);
  return progressed;
}

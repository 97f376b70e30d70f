#include "runtime/LoadTrace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// What the frames of the last folder load have shown so far.
enum class Stage { Idle, Loaded, FirstDrawn };
Stage g_stage = Stage::Idle;

// Wall-clock time, so that the script can subtract the moment it started the
// program.
void Write(const char* event) {
  const char* path = std::getenv("LUMISTO_TRACE_LOAD");
  if (!path) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s %lld.%06ld\n", event, static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
    std::fclose(f);
  }
}

}  // namespace

bool LoadTraceOn() { return std::getenv("LUMISTO_TRACE_LOAD") != nullptr; }

void TraceFolderStart() {
  if (!LoadTraceOn()) return;
  Write("start");
  g_stage = Stage::Idle;
}

void TraceFolderLoaded() {
  if (!LoadTraceOn()) return;
  Write("loaded");
  g_stage = Stage::Loaded;
}

void TraceFrameDrawn(int drawn, int complete, int total) {
  if (g_stage == Stage::Idle || drawn == 0) return;
  if (g_stage == Stage::Loaded) {
    Write("first");
    g_stage = Stage::FirstDrawn;
  }
  if (complete == total) {
    Write("all");
    g_stage = Stage::Idle;
  }
}

#pragma once
// The background jobs running beside the main thread (pictures decoded on
// worker threads, images/DecodeWorkers.h), counted under g_backgroundMutex.
// Picture loading starts no new load while ImageLoadChunk of them run (the
// digest prefetch's reader threads, database/DigestPrefetch.h, are not jobs of
// this count). The jobs report their progress here, and a frame with nothing
// else to do waits for it instead of drawing the same screen again.

#include <cstdint>

int GetBackgroundJobCount();
void BeginBackgroundJob();
// The job's last result is ready: counts as progress too.
void EndBackgroundJob();
// A job has results to show before it ends.
void ReportBackgroundProgress();
// True when a job made progress since the last call, waiting up to
// `milliseconds` for it when none has. Main thread.
bool TakeBackgroundProgress(uint32_t milliseconds);

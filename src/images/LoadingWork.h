#pragma once
// How much loading work the process has done so far: it rises with every
// loading step that did more than wait for a worker's rows (a load begins
// with a step, a cache entry's whole load is all steps). A stretch of time
// that leaves it unchanged loaded nothing.

#include <cstdint>

void CountLoadingWork();
uint64_t LoadingWorkDone();

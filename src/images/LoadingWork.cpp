/*
 * A process-wide counter that CountLoadingWork only raises; nothing resets it.
 */
#include "images/LoadingWork.h"

namespace {

uint64_t s_work = 0;

}  // namespace

void CountLoadingWork() { ++s_work; }

uint64_t LoadingWorkDone() { return s_work; }

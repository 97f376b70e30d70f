/*
 * Reports the platform's private resident memory figure unchanged.
 */
#include "util/MemoryUsage.h"

#include "platform/ProcessMemory.h"

uint64_t GetMemoryUsage() { return PrivateResidentMemory(); }

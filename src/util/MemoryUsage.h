#pragma once
// The process's memory figure as the texture trimmer weighs it.

#include <cstdint>

// Private resident memory of the process in bytes; 0 when it cannot be read.
uint64_t GetMemoryUsage();

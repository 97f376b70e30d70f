#pragma once
// The number of background jobs running. Nothing in the program starts one, so
// the count is always 0; picture loading still asks, to stay within
// ImageLoadChunk should jobs ever run beside it.

int GetBackgroundJobCount();

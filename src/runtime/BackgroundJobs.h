#pragma once
// The number of background jobs running, read under g_backgroundMutex. No job
// is counted yet, so it is 0 (the digest prefetch's reader threads,
// database/DigestPrefetch.h, are not jobs of this count); picture loading
// still asks, to stay within ImageLoadChunk once jobs run beside it.

int GetBackgroundJobCount();

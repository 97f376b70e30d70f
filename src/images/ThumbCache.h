#pragma once
// The thumbnail cache: one small JPEG per picture content, named by the file
// id, so that a picture moved, copied or renamed keeps its entry. The cache is
// bounded by a count of files; using an entry renews its last-write time, and
// the trim at exit deletes the oldest entries beyond ThumbCacheSize.

#include <cstdint>
#include <string>

// Entries are written as "<entry name>" + kThumbCacheTemporaryInfix + six
// random characters + kThumbCacheTemporarySuffix, which "*.jpg" never matches.
constexpr const char* kThumbCacheTemporaryInfix = ".";
constexpr const char* kThumbCacheTemporarySuffix = ".tmp";
// A temporary not written to for this long belongs to a writer that died.
constexpr int64_t kStaleThumbCacheTemporarySeconds = 3600;

// The entry's file name: the file id as eight lower-case hexadecimal digits
// and ".jpg" (1 gives "00000001.jpg", 42 gives "0000002a.jpg").
std::u16string ThumbCacheEntryName(int fileId);

// Deletes entries ("*.jpg" files, never folders) of a cache folder: every one
// when all is set, otherwise the oldest beyond the newest `keep`. Either way
// it also deletes stale temporaries. Failures are skipped silently.
void PurgeThumbCacheFolder(const std::string& folder, bool all, int keep);

// PurgeThumbCacheFolder on the default cache folder (GetThumbCachePath),
// whatever ThumbCacheLocation names, keeping ThumbCacheSize entries. The
// CExp of GetThumbCachePath passes through.
void PurgeThumbCache(bool all);
// Once, when the program ends: the oldest entries beyond ThumbCacheSize go.
void TrimThumbCache();
// For "-clearcache": every entry goes.
void ClearThumbCache();

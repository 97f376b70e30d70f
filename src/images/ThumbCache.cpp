/*
 * Deletes thumbnail-cache entries from a folder, either every one or the oldest beyond a kept
 * count, and also deletes temporaries whose writers stopped long ago. A listing collects the
 * regular files that match a pattern, each with its last-write time. Purging sorts that listing
 * oldest first and deletes from its front.
 */
#include "images/ThumbCache.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "runtime/RuntimeValues.h"
#include "util/PathConversion.h"
#include "util/ProgramFolders.h"
#include "util/TextConversion.h"

namespace {

struct ThumbCacheFile {
  std::string name;
  int64_t time = 0;  // last write, seconds since 1970
};

// Folders, and files whose status cannot be read, are skipped, so they are never deleted.
std::vector<ThumbCacheFile> ListFilesMatching(const std::string& folder, const std::string& pattern) {
  std::vector<ThumbCacheFile> files;
  for (std::string& name : ListFolder(folder, pattern)) {
    FileStatus status;
    if (!StatPath(PathJoin(folder, name), &status) || status.isDirectory) continue;
    files.push_back({std::move(name), status.modified});
  }
  return files;
}

void DeleteStaleTemporaries(const std::string& folder) {
  const std::string pattern =
      std::string("*.jpg") + kThumbCacheTemporaryInfix + "??????" + kThumbCacheTemporarySuffix;
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  for (const ThumbCacheFile& file : ListFilesMatching(folder, pattern)) {
    // A time later than now gives a negative age, so such a file stays.
    if (now - file.time >= kStaleThumbCacheTemporarySeconds) DeleteRegularFile(PathJoin(folder, file.name));
  }
}

}  // namespace

std::u16string ThumbCacheEntryName(int fileId) {
  char name[16];
  // The cast keeps negative ids at eight digits: -1 gives "ffffffff.jpg".
  std::snprintf(name, sizeof name, "%08x.jpg", static_cast<unsigned>(fileId));
  return Utf8ToUtf16(name);
}

void PurgeThumbCacheFolder(const std::string& folder, bool all, int keep) {
  std::vector<ThumbCacheFile> entries = ListFilesMatching(folder, "*.jpg");
  size_t doomed = entries.size();
  if (!all) {
    // A negative keep counts as 0. With 5 entries and keep 3, the two oldest go; the stable sort
    // keeps listing order among equal times.
    const size_t kept = static_cast<size_t>(std::max(keep, 0));
    doomed = entries.size() > kept ? entries.size() - kept : 0;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ThumbCacheFile& a, const ThumbCacheFile& b) { return a.time < b.time; });
  }
  for (size_t i = 0; i < doomed; ++i) DeleteRegularFile(PathJoin(folder, entries[i].name));
  DeleteStaleTemporaries(folder);
}

void PurgeThumbCache(bool all) {
  std::string folder;
  // A path that does not convert deletes nothing.
  if (WidePathToUtf8(GetThumbCachePath(u""), &folder)) PurgeThumbCacheFolder(folder, all, g_runtime.ThumbCacheSize);
}

void TrimThumbCache() { PurgeThumbCache(false); }

void ClearThumbCache() { PurgeThumbCache(true); }

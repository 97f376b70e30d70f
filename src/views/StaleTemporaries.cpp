#include "views/StaleTemporaries.h"

#include "platform/FileRewrite.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace {

const char kSuffix[] = ".lumistotemp";
constexpr size_t kSuffixLength = sizeof kSuffix - 1;

bool EndsWithSuffix(const std::string& name) {
  return name.size() > kSuffixLength && name.compare(name.size() - kSuffixLength, kSuffixLength, kSuffix) == 0;
}

// A temporary that is an old regular file; a link of that name is never
// followed.
bool DeleteIfStale(const std::string& temporary, int64_t now) {
  FileStatus status;
  if (!StatLink(temporary, &status) || !status.isRegular) return false;
  if (now - status.modified < kStaleTemporaryAge) return false;
  return DeleteRegularFile(temporary);
}

}  // namespace

int RemoveStaleRewriteTemporaries(const std::string& folder, int64_t now) {
  int removed = 0;
  for (const std::string& name : ListFolder(folder, "*")) {
    const std::string path = PathJoin(folder, name);
    FileStatus status;
    if (!StatLink(path, &status)) continue;
    if (EndsWithSuffix(name)) {
      // Only the temporary of a picture that is still there: a file of this
      // name that nothing of ours left stays.
      const std::string picture = path.substr(0, path.size() - kSuffixLength);
      FileStatus pictureStatus;
      if (StatLink(picture, &pictureStatus) && !pictureStatus.isDirectory && DeleteIfStale(path, now)) ++removed;
    } else if (status.isLink) {
      const std::string target = ResolveRealPath(path);
      if (!target.empty() && DeleteIfStale(target + kSuffix, now)) ++removed;
    }
  }
  return removed;
}

int RemoveStaleMoveTemporaries(const std::string& folder, int64_t now) {
  int removed = 0;
  for (const std::string& name : ListFolder(folder, kMoveTemporaryPattern))
    if (DeleteIfStale(PathJoin(folder, name), now)) ++removed;
  return removed;
}

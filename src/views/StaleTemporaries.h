#pragma once
// A rewrite of a picture that was killed leaves "<picture>.lumistotemp"
// beside the picture's real file, and a move across file systems that was
// killed leaves a temporary of its own in the target folder. Such a file is
// removed when its folder is loaded again, once nothing has written to it for
// an hour: a rewrite or move still running writes to its temporary all the
// time.

#include <cstdint>
#include <string>

constexpr int64_t kStaleTemporaryAge = 3600;

// Removes the stale temporaries of the pictures in folder, and, for a picture
// that is a symbolic link, the stale temporary beside the link's target.
// Only regular files are removed. Returns how many were removed.
int RemoveStaleRewriteTemporaries(const std::string& folder, int64_t now);

// Removes the stale temporaries of moves (platform/FileSystem.h) from folder;
// regular files only. Returns how many were removed.
int RemoveStaleMoveTemporaries(const std::string& folder, int64_t now);

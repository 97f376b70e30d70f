#pragma once
// A rewrite of a picture that was killed leaves "<picture>.lumistotemp"
// beside the picture's real file. Such a file is removed when the folder of
// the picture is loaded again, once nothing has written to it for an hour:
// a rewrite still running writes to its temporary all the time.

#include <cstdint>
#include <string>

constexpr int64_t kStaleTemporaryAge = 3600;

// Removes the stale temporaries of the pictures in folder, and, for a picture
// that is a symbolic link, the stale temporary beside the link's target.
// Only regular files are removed. Returns how many were removed.
int RemoveStaleRewriteTemporaries(const std::string& folder, int64_t now);

#pragma once
// The file-system calls the program makes, over POSIX. Paths are UTF-8 bytes
// as Linux names them; callers holding wide text convert at their edge.
// Every function reports failure through its result and never throws.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct FileStatus {
  bool isDirectory = false;
  bool isRegular = false;
  bool readOnly = false;  // the owner-write bit is clear
  int64_t size = 0;
  int64_t modified = 0;  // last write, whole seconds since 1970
  unsigned mode = 0;
  bool isLink = false;  // only from StatLink
};

// stat of the literal path (links followed); false when it does not exist.
bool StatPath(const std::string& path, FileStatus* status);

// lstat: a symbolic link is described itself, not its target.
bool StatLink(const std::string& path, FileStatus* status);

// Opens a regular file for reading; a folder, FIFO or device fails like a
// missing file (the open never blocks). Returns -1 or a descriptor.
int OpenRegularFile(const std::string& path);
// The same as a stdio stream in binary read mode; nullptr on failure.
FILE* OpenRegularFileStream(const std::string& path);

// Why a folder cannot be listed, or a file opened for reading: the errno of
// the attempt, 0 when it succeeds.
int FolderOpenError(const std::string& folder);
int FileOpenError(const std::string& path);
// The system's words for an errno value ("No such file or directory").
std::string ErrorText(int error);

// The names in a folder matching a pattern of '*' and '?', compared with ASCII
// case folding, in no particular order. "." and ".." are never listed.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern);
bool MatchesPattern(const std::string& name, const std::string& pattern);

// Absolute form of a path without touching the disk: joined with the current
// folder, runs of '/' made one, "." and ".." folded, a trailing '/' kept.
std::string LexicalFullPath(const std::string& path);

bool SetModifiedTime(const std::string& path, int64_t seconds);
// Sets the access and last-write times to now (as writing to it would).
bool TouchFile(const std::string& path);
bool MakeDirectory(const std::string& path);
// A folder (links followed) this process may enter and make files in.
bool WritableFolder(const std::string& path);

// Removes a regular file (or a link to one); never a folder, FIFO, device or
// socket, and never a dangling link. When it fails and reason is given, reason
// says why in the system's words, or "Not a regular file" for what is refused
// here.
bool DeleteRegularFile(const std::string& path, std::string* reason = nullptr);

// Both texts name one existing entry: the same name in the same folder,
// however the folder is spelt (through a link, "..", doubled separators).
bool SameEntry(const std::string& from, const std::string& to);

// Moves a file without ever replacing an existing target; a move onto the
// file itself (the same name in the same folder, however spelt) succeeds and
// changes nothing. Across file systems the file is copied to a temporary in the
// target folder, which is given the source's mode, owner and group (where
// permitted) and times and synced, linked to the target name, the folder
// synced, and only then is the source removed: a kill at any moment leaves the
// whole file under one of the two names, and at worst a temporary beside.
bool MoveFileNoReplace(const std::string& from, const std::string& to);
// Those temporaries are named this prefix and six random characters, which
// none of the picture patterns (*.jpg, *.jpeg, *.png) matches.
constexpr const char kMoveTemporaryPrefix[] = ".lumistomove-";
constexpr const char kMoveTemporaryPattern[] = ".lumistomove-??????";

// The full path of the running program's executable; "" when it cannot be read.
std::string ExecutablePath();

#pragma once
// File times, file queries and the process's memory figure. Times are seconds
// since 1970 as the library stores them (signed 32-bit); file times count
// 100-nanosecond steps since 1601. Nothing here throws: failure is -1, false
// or "".

#include <cstdint>
#include <string>

// 1970-01-01 in file-time units, and one second.
constexpr uint64_t kFileTimeOf1970 = 116444736000000000ull;
constexpr int64_t kFileTimeUnitsPerSecond = 10000000;

// A broken-down UTC time. dayOfWeek counts from Sunday = 0.
struct SystemTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int dayOfWeek = 0;
  int day = 0;  // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int milliseconds = 0;
};

// Whole seconds since 1970, truncated toward zero; also stored in *time when
// it is given.
int TimeFromFileTime(uint64_t fileTime, int* time = nullptr);
bool TimeToSystemTime(int time, SystemTime* out);

// Last write of the file or folder; -1 when it cannot be found.
int GetFileModifiedTime(const std::u16string& path);
// Whether the file or folder exists, and when time > 0, whether it was last
// written at exactly that second. The path is taken literally (no wildcards);
// one ending in '/' finds nothing.
bool FileExists(const std::u16string& path, int time);
// The same for a path already in UTF-8, as the library stores names.
bool FileExists(const std::string& path, int time);
bool SetFileModifiedTime(const std::u16string& path, int time);
bool IsDirectory(const std::u16string& path);
// The low 32 bits of the size; -1 when the file cannot be found.
int GetFileSizeByPath(const std::u16string& path);
// The absolute form of path, worked out without touching the disk; "" for ""
// and for a result of 499 characters or more.
std::u16string GetFullPath(const std::u16string& path);
// Private resident memory of the process in bytes; 0 when it cannot be read.
uint64_t GetMemoryUsage();

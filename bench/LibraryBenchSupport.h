#pragma once
// Shared by the benchmarks: the size chosen by LUMISTO_BENCH_SIZE and a
// temporary folder for generated data.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/PathText.h"

// full size with LUMISTO_BENCH_SIZE=full, else the small smoke size.
inline int BenchSize(int full, int smoke) {
  const char* size = std::getenv("LUMISTO_BENCH_SIZE");
  return size && std::strcmp(size, "full") == 0 ? full : smoke;
}

// Wall-clock seconds the work takes.
inline double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two sides of a paired benchmark, run A B A B: the product side's time
// is the iteration's (manual time), and the counters give each side's mean in
// milliseconds and their ratio.
class PairedTimes {
 public:
  void Add(benchmark::State& state, double product, double reference) {
    state.SetIterationTime(product);
    product_ += product;
    reference_ += reference;
  }
  void Report(benchmark::State& state, const char* productName, const char* referenceName) const {
    const double n = static_cast<double>(state.iterations());
    state.counters[productName] = product_ / n * 1e3;
    state.counters[referenceName] = reference_ / n * 1e3;
    state.counters["ratio"] = product_ / reference_;
  }

 private:
  double product_ = 0, reference_ = 0;
};

struct sqlite3;

// The reference side of the library benchmarks: a statement made by
// sqlite3_mprintf, run with sqlite3 alone, then freed.
int DirectQueryInt(sqlite3* db, char* statement);
void DirectExec(sqlite3* db, char* statement);
// Reads a statement's whole table, as the library's table reads do, and
// frees it.
void DirectTable(sqlite3* db, const char* statement);
// Opens a library file for the reference side with the settings the library
// itself uses (no sync, temporary tables in memory).
sqlite3* OpenDirect(const std::string& file);

class BenchFolder;
// Files that look like JPEGs to the IPTC reader (start of image, a JFIF
// segment, then the scan) with incompressible bytes after the header, so
// that every file has its own digest: `count` files of `bytes` bytes named
// prefix + 1000 + i + suffix in the folder. Their paths, in order.
std::vector<std::string> WritePictureLikeFiles(const BenchFolder& folder, const std::string& prefix,
                                               const std::string& suffix, int count, int bytes);
// A new library file in the folder, with the program's schema; round numbers
// the files of successive iterations.
std::string FreshLibraryFile(const BenchFolder& folder, int* round);

class BenchFolder {
 public:
  BenchFolder();
  ~BenchFolder();
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  std::string File(const std::string& name) const { return PathJoin(path_, name); }

 private:
  std::string path_;
};

/*
 * Helpers for the library benchmarks: a temporary folder that is removed with its contents on
 * destruction, thin sqlite3 calls for the reference side, fresh library files and generated
 * picture-like files.
 */
#include "LibraryBenchSupport.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "database/DBInterface.h"
#include "util/TextConversion.h"

BenchFolder::BenchFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = PathJoin(base ? base : "/tmp", "lumisto-bench.XXXXXX");
  // mkdtemp rewrites the trailing XXXXXX in place, so it needs the string's own writable buffer;
  // path_ keeps the name it made.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

BenchFolder::~BenchFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ignored);
}

int DirectQueryInt(sqlite3* db, char* statement) {
  char** cells;
  int rows, columns;
  sqlite3_get_table(db, statement, &cells, &rows, &columns, nullptr);
  // sqlite3_get_table puts the column names first, so cells[columns] is the first row's first
  // value; no rows, or a NULL value, give 0.
  int value = rows > 0 && cells[columns] ? std::atoi(cells[columns]) : 0;
  sqlite3_free_table(cells);
  // The statement comes from sqlite3_mprintf and is freed here, unlike in DirectTable, whose
  // caller keeps its text.
  sqlite3_free(statement);
  return value;
}

void DirectExec(sqlite3* db, char* statement) {
  sqlite3_exec(db, statement, nullptr, nullptr, nullptr);
  sqlite3_free(statement);
}

void DirectTable(sqlite3* db, const char* statement) {
  char** cells;
  int rows, columns;
  sqlite3_get_table(db, statement, &cells, &rows, &columns, nullptr);
  sqlite3_free_table(cells);
}

sqlite3* OpenDirect(const std::string& file) {
  sqlite3* db;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA synchronous=OFF;PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr);
  return db;
}

std::string FreshLibraryFile(const BenchFolder& folder, int* round) {
  const std::string file = folder.File("direct" + std::to_string((*round)++) + ".db");
  // The temporary DBInterface opens the file and is destroyed at the end of this statement, before
  // the reference side opens the file itself.
  DBInterface{}.OpenFile(Utf8ToUtf16(file));
  return file;
}

std::vector<std::string> WritePictureLikeFiles(const BenchFolder& folder, const std::string& prefix,
                                               const std::string& suffix, int count, int size) {
  uint64_t state = 0x9E3779B97F4A7C15ull;
  std::vector<unsigned char> bytes(size);
  static const unsigned char kHeader[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01,
                                          0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xDA, 0x00, 0x08};
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    // The generator state carries across files, so each file gets fresh bytes; each step fills
    // eight bytes, and the last chunk takes only as many as remain.
    for (size_t at = 0; at < bytes.size(); at += 8) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      for (size_t k = 0; k < 8 && at + k < bytes.size(); ++k) bytes[at + k] = state >> (8 * k);
    }
    std::copy(std::begin(kHeader), std::end(kHeader), bytes.begin());
    // Numbering from 1000 keeps the numbers four digits long while count stays under 9000, so the
    // names sort in creation order.
    const std::string path = folder.File(prefix + std::to_string(1000 + i) + suffix);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0)
      throw std::runtime_error("cannot write " + path);
    paths.push_back(path);
  }
  return paths;
}

#include "LibraryBenchSupport.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "database/DBInterface.h"
#include "util/TextConversion.h"

BenchFolder::BenchFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = PathJoin(base ? base : "/tmp", "lumisto-bench.XXXXXX");
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

BenchFolder::~BenchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int DirectQueryInt(sqlite3* db, char* statement) {
  char** cells;
  int rows, columns;
  sqlite3_get_table(db, statement, &cells, &rows, &columns, nullptr);
  int value = rows > 0 && cells[columns] ? std::atoi(cells[columns]) : 0;
  sqlite3_free_table(cells);
  sqlite3_free(statement);
  return value;
}

void DirectExec(sqlite3* db, char* statement) {
  sqlite3_exec(db, statement, nullptr, nullptr, nullptr);
  sqlite3_free(statement);
}

sqlite3* OpenDirect(const std::string& file) {
  sqlite3* db;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA synchronous=OFF;PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr);
  return db;
}

std::string FreshLibraryFile(const BenchFolder& folder, int* round) {
  const std::string file = folder.File("direct" + std::to_string((*round)++) + ".db");
  DBInterface{}.OpenFile(Utf8ToUtf16(file));
  return file;
}

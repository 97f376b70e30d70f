// Searches of a generated library (100,000 pictures at full size, real small
// files with their stored times, 10,000 tags, 50,000 words, the tag "cat" on
// one picture in a hundred), each beside the very statements it ran replayed
// through sqlite3 alone on the same connection, with the same row cap and the
// same stat() of every row's file.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LibraryBenchSupport.h"
#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

constexpr int kFilesPerFolder = 1000;
constexpr int kFirstTime = 1262304000;  // 2010-01-01 00:00 UTC
constexpr int kMostRows = 2500;

int Pictures() { return BenchSize(100000, 2000); }
int TagCount() { return BenchSize(10000, 200); }
int WordCount() { return BenchSize(50000, 1000); }
// The pictures' times spread over the year 2010 at every size.
int TimeStep() { return 365 * 86400 / Pictures(); }

struct SearchLibrary {
  BenchFolder folder;
  DBInterface db;
  // Folder id -> its text and separator, as the path cache serves it.
  std::map<int, std::string> folders;

  SearchLibrary() {
    db.OpenFile(Utf8ToUtf16(folder.File("library.db")));
    Transaction transaction(db);
    for (int t = 0; t < TagCount(); ++t) db.Exec("insert into tag (name) values ('tag%d')", t);
    const int cat = db.GetTagId(u"cat", false);
    for (int w = 0; w < WordCount(); ++w) db.Exec("insert into word (name) values ('word%d')", w);
    int path = 0;
    for (int k = 0; k < Pictures(); ++k) {
      const std::string dir = folder.File("f" + std::to_string(k / kFilesPerFolder));
      if (k % kFilesPerFolder == 0) {
        mkdir(dir.c_str(), 0755);
        path = db.GetPathId(Utf8ToUtf16(dir), false, false);
        folders[path] = Utf16ToUtf8(db.GetPathNameWithSeparator(path));
      }
      const std::string name = (k % 100 == 7 ? "sunset_" : "img_") + std::to_string(k) + ".jpg";
      const int time = kFirstTime + k * TimeStep();
      FILE* out = std::fopen((dir + "/" + name).c_str(), "w");
      std::fprintf(out, "picture %d", k);
      std::fclose(out);
      SetFileModifiedTime(Utf8ToUtf16(dir + "/" + name), time);
      db.Exec("insert into file (hash,pixels) values ('h%d',%d)", k, 640 * 480);
      const int file = db.LastInsertRowId();
      db.Exec("insert into link_file_path (name,file,path,modified,added) values ('%q',%d,%d,%d,%d)",
              name, file, path, time, time);
      for (int j = 0; j < 3; ++j)
        db.Exec("insert or ignore into link_word_file (word,file) values (%d,%d)",
                (k * 7 + j * 13) % WordCount() + 1, file);
      for (int j = 0; j < 2; ++j)
        db.Exec("insert or ignore into link_tag_file (tag,file) values (%d,%d)",
                (k * 3 + j * 17) % TagCount() + 1, file);
      if (k % 100 == 0) db.Exec("insert into link_tag_file (tag,file) values (%d,%d)", cat, file);
    }
    transaction.Commit();
  }
};

SearchLibrary& Library() {
  static SearchLibrary* library = new SearchLibrary();
  return *library;
}

struct Query {
  std::vector<std::u16string> terms;
  bool deep;
};

const Query kQueries[] = {
    {{u"cat"}, false},
    {{u"tag:cat"}, false},
    {{u"sunset"}, true},
    {{u"date:6.2010"}, true},
};

// The statements one search runs, in order, as SQLite saw them.
std::vector<std::string> StatementsOf(DBInterface& db, const Query& query) {
  std::vector<std::string> statements;
  sqlite3_trace_v2(
      db.Connection(), SQLITE_TRACE_STMT,
      [](unsigned, void* out, void*, void* sql) {
        static_cast<std::vector<std::string>*>(out)->push_back(static_cast<const char*>(sql));
        return 0;
      },
      &statements);
  db.Search(query.terms, false, query.deep);
  sqlite3_trace_v2(db.Connection(), 0, nullptr, nullptr);
  return statements;
}

// The final statement stepped to the row cap and every row's file checked;
// everything else run as the library runs it (sqlite3_get_table or exec).
size_t Replay(sqlite3* db, const std::vector<std::string>& statements,
              const std::map<int, std::string>& folders) {
  size_t found = 0;
  for (const std::string& statement : statements) {
    if (statement.rfind("SELECT link_file_path.file", 0) != 0) {
      char** cells;
      int rows, columns;
      sqlite3_get_table(db, statement.c_str(), &cells, &rows, &columns, nullptr);
      sqlite3_free_table(cells);
      continue;
    }
    sqlite3_stmt* prepared;
    sqlite3_prepare_v2(db, statement.c_str(), -1, &prepared, nullptr);
    std::vector<std::string> paths;
    std::vector<int> times;
    while (static_cast<int>(paths.size()) < kMostRows && sqlite3_step(prepared) == SQLITE_ROW) {
      paths.push_back(folders.at(sqlite3_column_int(prepared, 1)) +
                      reinterpret_cast<const char*>(sqlite3_column_text(prepared, 2)));
      times.push_back(sqlite3_column_int(prepared, 3));
    }
    sqlite3_finalize(prepared);
    for (size_t k = 0; k < paths.size(); ++k) {
      struct stat info;
      if (stat(paths[k].c_str(), &info) == 0 && info.st_mtime == times[k]) ++found;
    }
  }
  return found;
}

void BM_Search_Library(benchmark::State& state) {
  SearchLibrary& library = Library();
  const Query& query = kQueries[state.range(0)];
  size_t found = 0;
  for (auto _ : state) found = library.db.Search(query.terms, false, query.deep).size();
  state.counters["found"] = static_cast<double>(found);
}

void BM_Search_DirectSqlite(benchmark::State& state) {
  SearchLibrary& library = Library();
  const Query& query = kQueries[state.range(0)];
  const std::vector<std::string> statements = StatementsOf(library.db, query);
  size_t found = 0;
  for (auto _ : state) found = Replay(library.db.Connection(), statements, library.folders);
  state.counters["found"] = static_cast<double>(found);
}

// Each query's library run beside its direct run, query after query.
void RegisterPairs() {
  for (int q = 0; q < static_cast<int>(std::size(kQueries)); ++q) {
    benchmark::RegisterBenchmark("BM_Search_Library", BM_Search_Library)->Arg(q)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Search_DirectSqlite", BM_Search_DirectSqlite)
        ->Arg(q)
        ->Unit(benchmark::kMillisecond);
  }
}

[[maybe_unused]] const bool kRegistered = (RegisterPairs(), true);

}  // namespace

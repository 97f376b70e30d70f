// Searches of a generated library (100,000 pictures at full size, real small
// files with their stored times, 10,000 tags, 50,000 words, the tag "cat" on
// one picture in a hundred; one sunset picture in two renamed by another
// program, the library still naming its old file beside a copy of another
// name), each paired A B A B with the statements it needs run through sqlite3
// alone on the same connection: each id look-up once and the final statement
// stepped to the same row cap, followed by the same path building, stat() of
// every row's file, the same look-up of the other locations of a file whose
// row names a file that has gone, and conversion of the paths found.
// The counter "ratio" is the search's time over the direct run's.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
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
// The look-up of a file's other locations, as the library runs it.
constexpr const char kLocations[] =
    "select link_file_path.name,path.rowid,link_file_path.modified from link_file_path,path "
    "where path.rowid=link_file_path.path and not path.virtual and link_file_path.file='%d'";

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
      const bool renamed = k % 200 == 7;
      const std::string onDisk = renamed ? "copy_" + std::to_string(k) + ".jpg" : name;
      const int time = kFirstTime + k * TimeStep();
      FILE* out = std::fopen((dir + "/" + onDisk).c_str(), "w");
      std::fprintf(out, "picture %d", k);
      std::fclose(out);
      SetFileModifiedTime(Utf8ToUtf16(dir + "/" + onDisk), time);
      db.Exec("insert into file (hash,pixels) values ('h%d',%d)", k, 640 * 480);
      const int file = db.LastInsertRowId();
      db.Exec("insert into link_file_path (name,file,path,modified,added) values ('%q',%d,%d,%d,%d)",
              name, file, path, time, time);
      if (renamed)
        db.Exec("insert into link_file_path (name,file,path,modified,added) values ('%q',%d,%d,%d,%d)",
                onDisk, file, path, time, time);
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
  const char* name;
  std::vector<std::u16string> terms;
  bool deep;
};

const Query kQueries[] = {
    {"fast_cat", {u"cat"}, false},
    {"fast_tag_cat", {u"tag:cat"}, false},
    {"deep_sunset", {u"sunset"}, true},
    {"deep_date_range", {u"date:6.2010"}, true},
};

// The statements one search runs, in order, as SQLite saw them. A statement
// that comes back (an id look-up asked again) is kept once: the search needs
// its answer only once. "begin" and "commit" stay as often as they ran. The
// look-ups of other locations are left to the direct run's own file checks.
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
  std::vector<std::string> needed;
  std::set<std::string> seen;
  for (const std::string& statement : statements) {
    if (statement.rfind("select link_file_path.name,path.rowid,", 0) == 0) continue;
    if (statement == "begin" || statement == "commit" || seen.insert(statement).second)
      needed.push_back(statement);
  }
  return needed;
}

bool Exists(const std::string& path, int time) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && info.st_mtime == time;
}

// The first other location of the file that exists, "" when none does, as the
// library runs that look-up (sqlite3_get_table).
std::string OtherLocation(sqlite3* db, int file, const std::map<int, std::string>& folders) {
  char* statement = sqlite3_mprintf(kLocations, file);
  char** cells;
  int rows, columns;
  sqlite3_get_table(db, statement, &cells, &rows, &columns, nullptr);
  sqlite3_free(statement);
  std::string found;
  for (int row = 1; row <= rows && found.empty(); ++row) {
    const std::string candidate = folders.at(std::atoi(cells[row * columns + 1])) + cells[row * columns];
    if (Exists(candidate, std::atoi(cells[row * columns + 2]))) found = candidate;
  }
  sqlite3_free_table(cells);
  return found;
}

// The final statement stepped to the row cap, every row's path built and its
// file checked, the other locations of a file whose row names a file that
// has gone looked up, the paths found converted as the search returns them;
// everything else run as the library runs it (sqlite3_get_table).
std::vector<std::u16string> Replay(sqlite3* db, const std::vector<std::string>& statements,
                                   const std::map<int, std::string>& folders) {
  std::vector<std::u16string> found;
  for (const std::string& statement : statements) {
    if (statement.rfind("SELECT link_file_path.file", 0) != 0) {
      DirectTable(db, statement.c_str());
      continue;
    }
    sqlite3_stmt* prepared;
    sqlite3_prepare_v2(db, statement.c_str(), -1, &prepared, nullptr);
    std::vector<std::string> paths;
    std::vector<int> files, times;
    while (static_cast<int>(paths.size()) < kMostRows && sqlite3_step(prepared) == SQLITE_ROW) {
      files.push_back(sqlite3_column_int(prepared, 0));
      paths.push_back(folders.at(sqlite3_column_int(prepared, 1)) +
                      reinterpret_cast<const char*>(sqlite3_column_text(prepared, 2)));
      times.push_back(sqlite3_column_int(prepared, 3));
    }
    sqlite3_finalize(prepared);
    for (size_t k = 0; k < paths.size(); ++k) {
      if (Exists(paths[k], times[k])) {
        found.push_back(Utf8ToUtf16(paths[k]));
      } else {
        const std::string other = OtherLocation(db, files[k], folders);
        if (!other.empty()) found.push_back(Utf8ToUtf16(other));
      }
    }
  }
  return found;
}

void BM_Search(benchmark::State& state, const Query& query) {
  SearchLibrary& library = Library();
  const std::vector<std::string> statements = StatementsOf(library.db, query);
  // Both sides warm, and the reference finds the same paths in the same order.
  const std::vector<std::u16string> found = library.db.Search(query.terms, false, query.deep);
  if (Replay(library.db.Connection(), statements, library.folders) != found) {
    state.SkipWithError("the direct run finds other paths than the search");
    return;
  }
  PairedTimes times;
  for (auto _ : state) {
    const double a = Seconds([&] { library.db.Search(query.terms, false, query.deep); });
    const double b = Seconds([&] { Replay(library.db.Connection(), statements, library.folders); });
    times.Add(state, a, b);
  }
  times.Report(state, "search_ms", "direct_ms");
  state.counters["found"] = static_cast<double>(found.size());
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Query& query : kQueries) {
    benchmark::RegisterBenchmark((std::string("BM_Search/") + query.name).c_str(), BM_Search, query)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

// Folder path ids made in one transaction and looked up again through a fresh
// library object (nothing cached, so every component is asked again), beside
// the very same statement texts run through sqlite3 directly.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "LibraryBenchSupport.h"
#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "util/TextConversion.h"

namespace {

int PathCount() { return BenchSize(100000, 2000); }

// Gives texts such as "/bench/group 3/folder 345" for i=345; a hundred folders share each group,
// so the group components repeat and only the last component is new.
std::vector<std::u16string> FolderTexts() {
  std::vector<std::u16string> texts;
  for (int i = 0; i < PathCount(); ++i)
    texts.push_back(Utf8ToUtf16("/bench/group " + std::to_string(i / 100) + "/folder " +
                                std::to_string(i)));
  return texts;
}

void BM_PathIds_Library(benchmark::State& state) {
  const std::vector<std::u16string> texts = FolderTexts();
  BenchFolder folder;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new file is made each iteration outside the timing, so the first pass below has to make
    // every row it asks for.
    std::u16string file = Utf8ToUtf16(folder.File("library" + std::to_string(round++) + ".db"));
    DBInterface{}.OpenFile(file);
    state.ResumeTiming();
    {
      // This object is destroyed at the end of the block, so the second pass uses a fresh
      // DBInterface that finds the rows the first pass made.
      DBInterface db;
      db.OpenFile(file);
      Transaction transaction(db);
      for (const std::u16string& text : texts)
        benchmark::DoNotOptimize(db.GetPathId(text, kNotVirtual, kNotUserView));
      transaction.Commit();
    }
    DBInterface again;
    again.OpenFile(file);
    Transaction transaction(again);
    for (const std::u16string& text : texts)
      benchmark::DoNotOptimize(again.GetPathId(text, kNotVirtual, kNotUserView));
    transaction.Commit();
  }
  // Two look-ups per text per iteration, one pass making and one finding.
  state.SetItemsProcessed(state.iterations() * texts.size() * 2);
}

// What the library does for one component, written out with sqlite3 calls.
int FindOrMakeRow(sqlite3* db, const std::string& name, int parent) {
  // DirectQueryInt gives 0 when no row matches, and the check below takes 0 as absent.
  int id = DirectQueryInt(db, sqlite3_mprintf(
      "select rowid from path where name='%q' and parent='%d' and virtual='%d' and user='%d';",
      name.c_str(), parent, 0, 0));
  if (id != 0) return id;
  DirectExec(db, sqlite3_mprintf(
      "insert into path (name,parent,virtual,user) values ('%q','%d','%d','%d');", name.c_str(),
      parent, 0, 0));
  return static_cast<int>(sqlite3_last_insert_rowid(db));
}

// Splits the text at each '/', and each component's id becomes the next component's parent. For
// example, "/bench/group 0/folder 5" looks up "" under 0, then "bench", "group 0" and "folder 5",
// and the id of the last is returned.
int DirectPathId(sqlite3* db, const std::string& text) {
  int parent = 0;
  size_t start = 0;
  for (;;) {
    size_t slash = text.find('/', start);
    if (slash == std::string::npos) return FindOrMakeRow(db, text.substr(start), parent);
    parent = FindOrMakeRow(db, text.substr(start, slash - start), parent);
    start = slash + 1;
  }
}

void DirectPass(const std::string& file, const std::vector<std::string>& texts) {
  sqlite3* db = OpenDirect(file);
  // A single transaction surrounds all the texts, just as the library side's Transaction does.
  sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
  for (const std::string& text : texts) benchmark::DoNotOptimize(DirectPathId(db, text));
  sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void BM_PathIds_DirectSqlite(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const std::u16string& text : FolderTexts()) texts.push_back(Utf16ToUtf8(text));
  BenchFolder folder;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // FreshLibraryFile advances round, so each iteration gets a new file: the first DirectPass
    // makes the rows and the second only finds them.
    const std::string file = FreshLibraryFile(folder, &round);
    state.ResumeTiming();
    DirectPass(file, texts);
    DirectPass(file, texts);
  }
  state.SetItemsProcessed(state.iterations() * texts.size() * 2);
}

}  // namespace

BENCHMARK(BM_PathIds_Library)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathIds_DirectSqlite)->Unit(benchmark::kMillisecond);

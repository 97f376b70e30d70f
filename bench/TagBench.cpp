// Ten tags attached to each of many files and the top tags listed, beside the
// very same statement texts run through sqlite3 directly; and the three lists
// of the library's tags that the tag list shows, read from a library of such
// files, beside the same statements. Every file lies in a folder but one in
// five, which is only in a view (the old content of a picture re-filed since).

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

constexpr int kTagsPerFile = 10;
constexpr int kTagPool = 300;
constexpr int kTime = 1300000000;

int FileCount() { return BenchSize(10000, 300); }

std::string TagName(int file, int k) {
  return "tag " + std::to_string((file * 7 + k * 31) % kTagPool);
}

// What GetTopTags runs.
constexpr const char* kTopTags =
    "SELECT * FROM (SELECT tag.name,count(link_tag_file.file) as c FROM tag,link_tag_file WHERE "
    "tag.rowid=link_tag_file.tag AND +link_tag_file.file in (select link_file_path.file from "
    "link_file_path join path on path.id=link_file_path.path where not path.virtual) GROUP BY "
    "tag.rowid order by c desc limit 50) ORDER BY 1";

// A folder (path 1) and a view (path 2), and one link for each file.
constexpr const char* kFileLinks =
    "insert into path (name,parent,virtual,user) values ('/pictures',0,0,0),('album',0,1,1);"
    "with recursive n(i) as (select 1 union all select i+1 from n where i<%d) "
    "insert into link_file_path (name,file,path) select 'p'||i||'.jpg',i,1+(i%%5=0) from n";

void BM_TagFiles_Library(benchmark::State& state) {
  std::vector<std::vector<std::u16string>> names(FileCount());
  for (int file = 0; file < FileCount(); ++file)
    for (int k = 0; k < kTagsPerFile; ++k) names[file].push_back(Utf8ToUtf16(TagName(file, k)));
  BenchFolder folder;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::u16string file = Utf8ToUtf16(folder.File("library" + std::to_string(round++) + ".db"));
    DBInterface db;
    db.OpenFile(file);
    db.SetClock(DBClock{[] { return kTime; }, [] { return 0u; }});
    db.Exec(kFileLinks, FileCount());
    state.ResumeTiming();
    {
      Transaction transaction(db);
      for (int f = 0; f < FileCount(); ++f) db.AddTags(f + 1, names[f]);
      transaction.Commit();
    }
    benchmark::DoNotOptimize(db.GetTopTags());
  }
  state.SetItemsProcessed(state.iterations() * FileCount() * kTagsPerFile);
}

// What AddTags does for one name, written out with sqlite3 calls.
void DirectAddTag(sqlite3* db, int file, const std::string& name) {
  int id = DirectQueryInt(db, sqlite3_mprintf("select rowid from tag where name='%q'", name.c_str()));
  int target =
      DirectQueryInt(db, sqlite3_mprintf("select to_tag from synonym where from_tag='%d'", id));
  if (target != 0) {
    id = target;
  } else if (id == 0) {
    DirectExec(db, sqlite3_mprintf("insert into tag (name) values ('%q')", name.c_str()));
    id = static_cast<int>(sqlite3_last_insert_rowid(db));
  }
  DirectExec(db, sqlite3_mprintf(
                     "insert or ignore into link_tag_file (file,tag) values ('%d','%d')", file, id));
  DirectExec(db,
             sqlite3_mprintf("update or ignore tag set lastused='%d' where rowid='%d'", kTime, id));
}

void BM_TagFiles_DirectSqlite(benchmark::State& state) {
  std::vector<std::vector<std::string>> names(FileCount());
  for (int file = 0; file < FileCount(); ++file)
    for (int k = 0; k < kTagsPerFile; ++k) names[file].push_back(TagName(file, k));
  BenchFolder folder;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3* db = OpenDirect(FreshLibraryFile(folder, &round));
    DirectExec(db, sqlite3_mprintf(kFileLinks, FileCount()));
    state.ResumeTiming();
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    for (int f = 0; f < FileCount(); ++f)
      for (const std::string& name : names[f]) DirectAddTag(db, f + 1, name);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    DirectTable(db, kTopTags);
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * FileCount() * kTagsPerFile);
}

// A library of FileCount() files carrying ten tags each, made once.
std::string TaggedLibrary(const BenchFolder& folder) {
  const std::string file = folder.File("tagged.db");
  DBInterface db;
  db.OpenFile(Utf8ToUtf16(file));
  db.Exec(kFileLinks, FileCount());
  Transaction transaction(db);
  for (int f = 1; f <= FileCount(); ++f) {
    std::vector<std::u16string> names;
    for (int k = 0; k < kTagsPerFile; ++k) names.push_back(Utf8ToUtf16(TagName(f, k)));
    db.AddTags(f, names);
  }
  transaction.Commit();
  return file;
}

const char* const kTagListStatements[] = {
    "SELECT * FROM (SELECT tag.name, count(distinct b.tag) as c FROM tag,link_tag_file as a, "
    "link_tag_file as b where b.file=a.file and a.tag=tag.rowid and +a.file in (select "
    "link_file_path.file from link_file_path join path on path.id=link_file_path.path where not "
    "path.virtual) group by tag.rowid order by c desc limit 15) ORDER BY 1",
    "SELECT * FROM (SELECT tag.name, lastused as c FROM tag,link_tag_file as a, link_tag_file "
    "as b where b.file=a.file and a.tag=tag.rowid and +a.file in (select link_file_path.file from "
    "link_file_path join path on path.id=link_file_path.path where not path.virtual) group by "
    "tag.rowid order by c desc limit 15) ORDER BY 1",
    kTopTags,
};

// The lists as a run reads them, once from a library just opened, beside the
// same statements on a connection of their own; each iteration runs one of
// each, A B A B. Both connections have read the schema before their timing
// starts (the library's open makes it), and close after it ends.
void BM_TagLists(benchmark::State& state) {
  BenchFolder folder;
  const std::string file = TaggedLibrary(folder);
  PairedTimes times;
  for (auto _ : state) {
    auto db = std::make_unique<DBInterface>();
    db->OpenFile(Utf8ToUtf16(file));
    const double a = Seconds([&] {
      benchmark::DoNotOptimize(db->GetConnectedTags());
      benchmark::DoNotOptimize(db->GetRecentTags());
      benchmark::DoNotOptimize(db->GetTopTags());
    });
    db.reset();
    sqlite3* connection = OpenDirect(file);
    DirectQueryInt(connection, sqlite3_mprintf("select count(*) from sqlite_master"));
    const double b = Seconds([&] {
      for (const char* statement : kTagListStatements) DirectTable(connection, statement);
    });
    sqlite3_close(connection);
    times.Add(state, a, b);
  }
  times.Report(state, "library_ms", "direct_ms");
}

}  // namespace

BENCHMARK(BM_TagFiles_Library)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagFiles_DirectSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagLists)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchSize(8, 2));

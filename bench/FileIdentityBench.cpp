// Registering new picture files in one transaction (digest of every byte,
// file row, folder link, words of the name and IPTC texts), and the digests
// alone, beside `md5sum` run over the very same files in the same run. The
// figure to compare is bytes_per_second, in wall-clock time: md5sum's work is
// done in another process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LibraryBenchSupport.h"
#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "database/FileDigest.h"
#include "database/Transaction.h"
#include "settings/Settings.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

int FileCount() { return BenchSize(1000, 24); }
int FileBytes() { return BenchSize(3 << 20, 256 << 10); }

// The same picture-like files for all three benchmarks (see
// WritePictureLikeFiles).
class PictureFiles {
 public:
  PictureFiles() : paths_(WritePictureLikeFiles(folder_, "holiday_", "_SeaView.jpg", FileCount(), FileBytes())) {
    for (const std::string& path : paths_) {
      widePaths_.push_back(Utf8ToUtf16(path));
      times_.push_back(GetFileModifiedTime(widePaths_.back()));
    }
  }

  const std::vector<std::string>& Paths() const { return paths_; }
  const std::vector<std::u16string>& WidePaths() const { return widePaths_; }
  const std::vector<int>& Times() const { return times_; }
  std::string Library() const { return folder_.File("library.db"); }
  int64_t TotalBytes() const { return static_cast<int64_t>(FileCount()) * FileBytes(); }

 private:
  BenchFolder folder_;
  std::vector<std::string> paths_;
  std::vector<std::u16string> widePaths_;
  std::vector<int> times_;
};

// Made once for all three benchmarks, so each reads the same files.
const PictureFiles& Files() {
  static const PictureFiles files;
  return files;
}

void BM_RegisterNewFiles_Library(benchmark::State& state) {
  const PictureFiles& files = Files();
  g_settings.SetInt(AutoExtractWords, 1);
  for (auto _ : state) {
    state.PauseTiming();
    // Every round starts from an empty library: all files are new to it.
    std::remove(files.Library().c_str());
    auto db = std::make_unique<DBInterface>();
    db->OpenFile(Utf8ToUtf16(files.Library()));
    state.ResumeTiming();
    Transaction transaction(*db);
    for (size_t i = 0; i < files.WidePaths().size(); ++i) {
      DBFile file(files.WidePaths()[i], files.Times()[i], false, false, u"");
      benchmark::DoNotOptimize(db->GetFileId(file));
    }
    transaction.Commit();
  }
  state.SetBytesProcessed(state.iterations() * files.TotalBytes());
  state.SetItemsProcessed(state.iterations() * FileCount());
}

void BM_DigestFiles_Library(benchmark::State& state) {
  const PictureFiles& files = Files();
  for (auto _ : state)
    for (const std::u16string& path : files.WidePaths()) benchmark::DoNotOptimize(FileDigestOf(path));
  state.SetBytesProcessed(state.iterations() * files.TotalBytes());
  state.SetItemsProcessed(state.iterations() * FileCount());
}

// One md5sum process over all the files, its output read back.
void BM_DigestFiles_Md5sum(benchmark::State& state) {
  const PictureFiles& files = Files();
  std::string command = "md5sum --";
  for (const std::string& path : files.Paths()) command += " '" + path + "'";
  for (auto _ : state) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("md5sum failed");
    char line[4096];
    int lines = 0;
    while (std::fgets(line, sizeof line, pipe)) ++lines;
    if (pclose(pipe) != 0 || lines != FileCount()) throw std::runtime_error("md5sum failed");
  }
  state.SetBytesProcessed(state.iterations() * files.TotalBytes());
  state.SetItemsProcessed(state.iterations() * FileCount());
}

}  // namespace

BENCHMARK(BM_RegisterNewFiles_Library)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DigestFiles_Library)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DigestFiles_Md5sum)->Unit(benchmark::kMillisecond)->UseRealTime();

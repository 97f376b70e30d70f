// Opening a folder of pictures the library has never seen (every file read
// whole for its digest, its rows made, the view built, placed and marked),
// paired in the same run with `md5sum` over the very same files, A B A B, in
// as many processes at once as the load reads files on (each process takes
// an equal share of the files). The figure to compare is the counter
// "ratio": the folder load's throughput over md5sum's, in wall-clock time.
// Needs a display (the main screen opens its window); without one it is not
// registered.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LibraryBenchSupport.h"
#include "database/DBInterface.h"
#include "database/DigestPrefetch.h"
#include "images/Image.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/SdlVideo.h"
#include "util/TextConversion.h"

namespace {

int FileCount() { return BenchSize(1000, 24); }
int FileBytes() { return BenchSize(1 << 20, 64 << 10); }

// Picture-like files, each with its own digest, alone in their folder, and
// the command that runs the md5sum processes over them.
struct PictureFolder {
  PictureFolder() {
    const std::vector<std::string> paths =
        WritePictureLikeFiles(pictures, "beach_", ".jpg", FileCount(), FileBytes());
    readers = DigestPrefetch::ThreadsFor(paths.size());
    for (size_t process = 0; process < readers; ++process) {
      md5sum += "md5sum --";
      for (size_t i = process * paths.size() / readers; i < (process + 1) * paths.size() / readers; ++i)
        md5sum += " '" + paths[i] + "'";
      md5sum += " & ";
    }
    md5sum += "wait";
  }

  BenchFolder pictures;
  BenchFolder libraries;
  size_t readers;
  std::string md5sum;
};

double Seconds(void (*work)(const PictureFolder&), const PictureFolder& folder) {
  const auto start = std::chrono::steady_clock::now();
  work(folder);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunMd5sum(const PictureFolder& folder) {
  FILE* pipe = popen(folder.md5sum.c_str(), "r");
  if (!pipe) throw std::runtime_error("md5sum failed");
  char line[4096];
  int lines = 0;
  while (std::fgets(line, sizeof line, pipe)) ++lines;
  // A process that fails prints no line for the files it could not read.
  if (pclose(pipe) != 0 || lines != FileCount()) throw std::runtime_error("md5sum failed");
}

Browser* g_browser = nullptr;

void LoadFolder(const PictureFolder& folder) {
  g_browser->LoadDirectory(Utf8ToUtf16(folder.pictures.File("")), false);
  if (static_cast<int>(g_browser->images.size()) != FileCount()) throw std::runtime_error("pictures missing");
}

// Before each load: no view left to save, and a library of its own.
void FreshStart(Browser& browser, const PictureFolder& folder, int round) {
  browser.DiscardImages(browser.images, false, false, u"");
  for (ViewSnapshot& view : browser.backStack) browser.DiscardImages(view.images, false, false, u"");
  browser.backStack.clear();
  const std::string library = folder.libraries.File("library" + std::to_string(round) + ".db");
  const LibraryOptions options = TheDB.Options();
  TheDB.OpenFile(Utf8ToUtf16(library));
  TheDB.SetOptions(options);
}

void BM_LoadNewFolder(benchmark::State& state) {
  if (!StartSdlVideo()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  Browser browser(320, 240);
  if (browser.Failed()) {
    state.SkipWithError("the main screen cannot open");
    return;
  }
  g_browser = &browser;
  const PictureFolder folder;
  RunMd5sum(folder);  // both sides start with the files in the page cache
  double load = 0, md5 = 0;
  int round = 0;
  for (auto _ : state) {
    FreshStart(browser, folder, round++);
    const double a = Seconds(LoadFolder, folder);
    const double b = Seconds(RunMd5sum, folder);
    state.SetIterationTime(a);
    load += a;
    md5 += b;
  }
  const double bytes = static_cast<double>(FileCount()) * FileBytes() * static_cast<double>(state.iterations());
  state.counters["load_MBps"] = bytes / load / 1e6;
  state.counters["md5sum_MBps"] = bytes / md5 / 1e6;
  state.counters["ratio"] = md5 / load;
  state.counters["md5sum_processes"] = static_cast<double>(folder.readers);
  // Opening the folder again, every picture now known: no file is read.
  state.counters["reopen_ms"] = Seconds(LoadFolder, folder) * 1e3;
  FreshStart(browser, folder, round);
  g_browser = nullptr;
}

const bool registered = [] {
  if (!std::getenv("DISPLAY")) return false;
  benchmark::RegisterBenchmark("BM_LoadNewFolder", BM_LoadNewFolder)->UseManualTime()->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

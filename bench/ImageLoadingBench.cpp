// Picture loading into texture tiles, in the process's GL window (needs an X
// display; without one the benchmarks report an error and measure nothing).
//
// Opening a decoder on each of those pictures, as the size probe does.
//
// Longest call: every LoadImageData and LoadStep of whole loads is timed, and
// the longest of each is reported beside Responsivity (counters, in
// milliseconds), for baseline and progressive JPEGs (4:2:0 and 4:4:4), an
// interlaced PNG, and two small PNGs whose headers claim far more than they
// hold (an interlaced 18000×18000 and a plain 100000×100000, whose rows end
// after a few), in a thumbnail box and in a box of the full size (a PNG is
// decoded whole whatever the box; the thumbnail box also makes its textures
// compact).
//
// Thumbnails per second: a folder of JPEGs loaded for 100×100 thumbnails
// from the picture files (empty cache: each load also writes the entry) and
// again from their cache entries, beside a plain libjpeg-turbo decode at an
// eighth of every file; the pairs run A B A B.
//
// LUMISTO_BENCH_SIZE=full: 12-megapixel pictures (4000×3000) and 200 files;
// otherwise small smoke sizes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LibjpegReference.h"
#include "LibraryBenchSupport.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "images/Loader.h"
#include "platform/FileSystem.h"
#include "runtime/RuntimeValues.h"
#include "runtime/TextureSizeLimit.h"
#include "support/GlWindow.h"
#include "support/PictureFixtures.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window, the library and the cache folder every benchmark here shares.
struct LoadingSetup {
  BenchFolder folder;
  std::unique_ptr<GlWindow> window;

  LoadingSetup() {
    if (!std::getenv("DISPLAY")) return;
    window = std::make_unique<GlWindow>(320, 240);
    if (!window->IsOpen()) return;
    ApplyGlTextureSizeLimit();
    TheDB.OpenFile(Utf8ToUtf16(folder.File("library.db")));
    MakeDirectory(folder.File("cache"));
    g_runtime.ThumbCachePath = Utf8ToUtf16(folder.File("cache"));
  }
  bool Ready() const { return window && window->IsOpen(); }
};

LoadingSetup& Setup() {
  static LoadingSetup setup;
  return setup;
}

int Width() { return BenchSize(4000, 640); }
int Height() { return BenchSize(3000, 480); }

enum PictureKind { Baseline420, Progressive420, Progressive444, InterlacedPng, ClaimsInterlaced, ClaimsWide };

// The picture's file, written the first time it is asked for.
std::string PicturePath(PictureKind kind) {
  const char* names[] = {"baseline420.jpg", "progressive420.jpg", "progressive444.jpg",
                         "interlaced.png",  "claims18000.png",    "claims100000.png"};
  const std::string path = Setup().folder.File(names[kind]);
  FileStatus status;
  if (!StatPath(path, &status)) {
    if (kind == ClaimsInterlaced) {
      WritePngClaimingSize(path, 18000, 18000, true, 2);
    } else if (kind == ClaimsWide) {
      WritePngClaimingSize(path, 100000, 100000, false, 3);
    } else if (kind == InterlacedPng) {
      PngFixture fixture(Width(), Height());
      fixture.interlaced = true;
      WritePng(path, fixture);
    } else {
      JpegFixture fixture(Width(), Height(), 3);
      fixture.progressive = kind != Baseline420;
      fixture.fullChroma = kind == Progressive444;
      WriteJpeg(path, fixture);
    }
  }
  return path;
}

std::unique_ptr<Image> Picture(PictureKind kind) {
  const std::u16string wide = Utf8ToUtf16(PicturePath(kind));
  return std::make_unique<Image>(wide, GetFileModifiedTime(wide), false, false, false, u"");
}

// Opening a decoder, as the size probe does: the header only, however the
// file is coded.
void BM_OpenDecoder(benchmark::State& state, PictureKind kind) {
  const std::u16string path = Utf8ToUtf16(PicturePath(kind));
  for (auto _ : state) benchmark::DoNotOptimize(CreateLoader(path, 1, false));
}

BENCHMARK_CAPTURE(BM_OpenDecoder, baseline420, Baseline420)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDecoder, progressive420, Progressive420)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDecoder, progressive444, Progressive444)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDecoder, interlaced_png, InterlacedPng)->UseRealTime()->Unit(benchmark::kMillisecond);

// box 0: a thumbnail box; 1: a box of the picture's full size.
void BM_LongestLoadingCall(benchmark::State& state, PictureKind kind, int box) {
  if (!Setup().Ready()) {
    state.SkipWithError("no GL window (DISPLAY)");
    return;
  }
  const int useCache = g_runtime.UseThumbCache;
  g_runtime.UseThumbCache = 0;  // every load decodes the picture file
  std::unique_ptr<Image> image;
  const int boxWidth = box == 0 ? g_runtime.ThumbSize : Width();
  const int boxHeight = box == 0 ? g_runtime.ThumbSize : Height();
  double longestStart = 0, longestStep = 0, steps = 0;
  for (auto _ : state) {
    // A picture as a view makes it afresh, knowing its size from the library
    // after the first load (an unloaded one forgets it and loads at 1/8).
    state.PauseTiming();
    image.reset();
    image = Picture(kind);
    state.ResumeTiming();
    Clock::time_point start = Clock::now();
    image->LoadImageData(boxWidth, boxHeight, box == 0);
    longestStart = std::max(longestStart, MillisecondsSince(start));
    for (bool more = true; more;) {
      start = Clock::now();
      more = image->LoadStep();
      longestStep = std::max(longestStep, MillisecondsSince(start));
      ++steps;
    }
  }
  g_runtime.UseThumbCache = useCache;
  state.counters["LoadImageData_max_ms"] = longestStart;
  state.counters["LoadStep_max_ms"] = longestStep;
  state.counters["Responsivity_ms"] = g_runtime.Responsivity;
  state.counters["steps_per_load"] = steps / static_cast<double>(state.iterations());
  state.counters["loaded_width"] = image->loadedWidth;
}

BENCHMARK_CAPTURE(BM_LongestLoadingCall, baseline420_thumb, Baseline420, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, progressive420_thumb, Progressive420, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, progressive444_thumb, Progressive444, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, interlaced_png_thumb, InterlacedPng, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, claims18000_interlaced_png_thumb, ClaimsInterlaced, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, claims100000_png_thumb, ClaimsWide, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, baseline420_full, Baseline420, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, progressive420_full, Progressive420, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, progressive444_full, Progressive444, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, interlaced_png_full, InterlacedPng, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, claims18000_interlaced_png_full, ClaimsInterlaced, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestLoadingCall, claims100000_png_full, ClaimsWide, 1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The folder of the thumbnail benchmarks: pictures of slightly different
// widths, so that each has its own content, file id and cache entry.
class ThumbnailFolder {
 public:
  ThumbnailFolder() {
    const int count = BenchSize(200, 4);
    for (int i = 0; i < count; ++i) {
      const std::string path = Setup().folder.File("thumb_" + std::to_string(i) + ".jpg");
      WriteJpeg(path, JpegFixture(Width() - i, Height(), 3));
      paths_.push_back(path);
      const std::u16string wide = Utf8ToUtf16(path);
      images_.push_back(std::make_unique<Image>(wide, GetFileModifiedTime(wide), false, false, false, u""));
    }
  }
  const std::vector<std::string>& Paths() const { return paths_; }
  std::vector<std::unique_ptr<Image>>& Images() { return images_; }

  void ClearCache() {
    for (const std::string& name : ListFolder(Setup().folder.File("cache"), "*"))
      DeleteRegularFile(Setup().folder.File("cache/" + name));
  }

 private:
  std::vector<std::string> paths_;
  std::vector<std::unique_ptr<Image>> images_;
};

ThumbnailFolder& Thumbnails() {
  static ThumbnailFolder folder;
  return folder;
}

void LoadThumbnails(benchmark::State& state, bool warm) {
  if (!Setup().Ready()) {
    state.SkipWithError("no GL window (DISPLAY)");
    return;
  }
  ThumbnailFolder& folder = Thumbnails();
  g_runtime.UseThumbCache = 1;
  if (warm) {
    for (std::unique_ptr<Image>& image : folder.Images()) {
      image->Unload();
      image->LoadImageData(g_runtime.ThumbSize, g_runtime.ThumbSize, true);
      while (image->LoadStep()) {
      }
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm) folder.ClearCache();
    for (std::unique_ptr<Image>& image : folder.Images()) image->Unload();
    state.ResumeTiming();
    for (std::unique_ptr<Image>& image : folder.Images()) {
      image->LoadImageData(g_runtime.ThumbSize, g_runtime.ThumbSize, true);
      while (image->LoadStep()) {
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(folder.Images().size()));
}

void BM_ThumbnailsCold(benchmark::State& state) { LoadThumbnails(state, false); }
void BM_ThumbnailsWarm(benchmark::State& state) { LoadThumbnails(state, true); }

// The reference: libjpeg-turbo decoding every file at an eighth, rows thrown
// away.
void BM_LibjpegEighthScaleLoop(benchmark::State& state) {
  const std::vector<std::string>& paths = Thumbnails().Paths();
  for (auto _ : state) {
    for (const std::string& path : paths) DecodeWithLibjpeg(path, 8);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paths.size()));
}

// A B A B: the loader and its reference alternate, so that a machine that
// slows down during the run slows both.
const bool kRegistered = [] {
  const std::pair<const char*, void (*)(benchmark::State&)> loads[] = {{"BM_ThumbnailsCold", BM_ThumbnailsCold},
                                                                        {"BM_ThumbnailsWarm", BM_ThumbnailsWarm}};
  for (const auto& [name, load] : loads) {
    for (int round = 1; round <= 2; ++round) {
      const std::string suffix = "/round:" + std::to_string(round);
      benchmark::RegisterBenchmark((name + suffix).c_str(), load)->UseRealTime()->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("BM_LibjpegEighthScaleLoop" + suffix).c_str(), BM_LibjpegEighthScaleLoop)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace

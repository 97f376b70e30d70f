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
// Thumbnails per second: a folder of photograph-like JPEGs opened new
// (digests, library rows,
// then every 100×100 thumbnail decoded from its file and its cache entry
// written, on the decoding workers) beside the floor of that work (each file
// hashed on as many threads, then decoded at an eighth on as many as the
// program decodes on); then loaded again from their cache entries, beside a
// plain libjpeg-turbo decode of those entries into textures of the same size.
// The pairs run A B A B.
//
// LUMISTO_BENCH_SIZE=full: 12-megapixel pictures (4000×3000) and 200 files;
// otherwise small smoke sizes.

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FloorReference.h"
#include "LibjpegReference.h"
#include "LibraryBenchSupport.h"
#include "PhotoLike.h"
#include "ThumbnailCanvas.h"
#include "database/DBInterface.h"
#include "database/DigestPrefetch.h"
#include "database/Transaction.h"
#include "images/DecodeWorkers.h"
#include "images/Image.h"
#include "images/Loader.h"
#include "images/NextPow2.h"
#include "platform/FileSystem.h"
#include "runtime/BackgroundJobs.h"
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

// The folder of the thumbnail benchmarks: photograph-like pictures of their
// own content and slightly different widths, each with its own file id and
// cache entry.
class ThumbnailFolder {
 public:
  ThumbnailFolder() {
    const int count = BenchSize(200, 4);
    for (int i = 0; i < count; ++i) {
      paths_.push_back(Setup().folder.File("thumb_" + std::to_string(i) + ".jpg"));
      widePaths_.push_back(Utf8ToUtf16(paths_.back()));
    }
    ForEachOnThreads(paths_.size(), std::max(1u, std::thread::hardware_concurrency()), [&](size_t i) {
      WritePhotoLikeJpeg(paths_[i], i, Width() - static_cast<int>(i), Height(), false);
    });
  }
  const std::vector<std::string>& Paths() const { return paths_; }
  const std::vector<std::u16string>& WidePaths() const { return widePaths_; }

  void ClearCache() {
    for (const std::string& name : ListFolder(Setup().folder.File("cache"), "*"))
      DeleteRegularFile(Setup().folder.File("cache/" + name));
  }

  // The pictures of the shared library, their cache entries written the
  // first time they are asked for.
  std::vector<std::unique_ptr<Image>>& WarmImages() {
    if (warmImages_.empty()) {
      for (const std::u16string& path : widePaths_) {
        warmImages_.push_back(std::make_unique<Image>(path, GetFileModifiedTime(path), false, false, false, u""));
        LoadWhole(*warmImages_.back());
      }
    }
    return warmImages_;
  }

  static void LoadWhole(Image& image) {
    image.LoadImageData(g_runtime.ThumbSize, g_runtime.ThumbSize, true);
    while (image.LoadStep()) {
    }
  }

 private:
  std::vector<std::string> paths_;
  std::vector<std::u16string> widePaths_;
  std::vector<std::unique_ptr<Image>> warmImages_;
};

ThumbnailFolder& Thumbnails() {
  static ThumbnailFolder folder;
  return folder;
}

// Every thumbnail loaded as the frames of a view load them: each pass lets
// every picture start or continue its load (no more decode at once on the
// workers than ImageLoadChunk), taking the rows the workers have delivered,
// and waits for the workers between passes.
void LoadAsFramesDo(std::vector<std::unique_ptr<Image>>& images) {
  const float side = static_cast<float>(g_runtime.ThumbSize);
  for (bool waiting = true; waiting;) {
    waiting = false;
    for (std::unique_ptr<Image>& image : images) {
      image->Load(side, side, true);
      waiting |= image->loading || !image->hasTextures;
    }
    if (waiting && GetBackgroundJobCount() > 0) TakeBackgroundProgress(static_cast<uint32_t>(g_runtime.Responsivity));
  }
}

// What opening the folder pays for pictures the library has never seen, as
// the folder load does it: their digests read ahead on the reader threads
// while the pictures are filed in one transaction, then every thumbnail
// decoded and its cache entry written on the decoding workers. Each round
// starts with an empty library of its own and an empty cache.
void BM_ThumbnailsCold(benchmark::State& state) {
  if (!Setup().Ready()) {
    state.SkipWithError("no GL window (DISPLAY)");
    return;
  }
  ThumbnailFolder& folder = Thumbnails();
  g_runtime.UseThumbCache = 1;
  std::vector<std::unique_ptr<Image>> images;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    images.clear();
    folder.ClearCache();
    TheDB.OpenFile(Utf8ToUtf16(Setup().folder.File("cold" + std::to_string(round++) + ".db")));
    state.ResumeTiming();
    {
      Transaction transaction(TheDB);
      DigestPrefetch prefetch(folder.WidePaths());
      for (const std::u16string& path : folder.WidePaths())
        images.push_back(std::make_unique<Image>(path, GetFileModifiedTime(path), false, false, false, u""));
      transaction.Commit();
    }
    LoadAsFramesDo(images);
  }
  images.clear();
  TheDB.OpenFile(Utf8ToUtf16(Setup().folder.File("library.db")));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(folder.Paths().size()));
}

// Its reference: the same files read and hashed on as many threads, then
// each decoded at an eighth on as many threads as the program decodes on.
void BM_DigestAndEighthScaleFloor(benchmark::State& state) {
  const std::vector<std::string>& paths = Thumbnails().Paths();
  const unsigned readers = static_cast<unsigned>(DigestPrefetch::ThreadsFor(paths.size()));
  const unsigned decoders = static_cast<unsigned>(std::max(1, DecodeWorkerCount()));
  for (auto _ : state) {
    ForEachOnThreads(paths.size(), readers, [&](size_t i) { Md5WithMbedTls(ReadWholeFile(paths[i])); });
    ForEachOnThreads(paths.size(), decoders, [&](size_t i) { DecodeWithLibjpeg(paths[i], 8); });
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paths.size()));
}

// Every thumbnail loaded again from its cache entry.
void BM_ThumbnailsWarm(benchmark::State& state) {
  if (!Setup().Ready()) {
    state.SkipWithError("no GL window (DISPLAY)");
    return;
  }
  g_runtime.UseThumbCache = 1;
  std::vector<std::unique_ptr<Image>>& images = Thumbnails().WarmImages();
  for (auto _ : state) {
    state.PauseTiming();
    for (std::unique_ptr<Image>& image : images) image->Unload();
    state.ResumeTiming();
    for (std::unique_ptr<Image>& image : images) ThumbnailFolder::LoadWhole(*image);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(images.size()));
}

// Its reference: libjpeg-turbo decoding the same cache entries, each
// uploaded in textures of at most the program's texture size, waited for as
// the program waits for a thumbnail loaded on the main thread. The textures
// are freed outside the timing, as the pictures are unloaded.
void BM_LibjpegCacheEntryLoop(benchmark::State& state) {
  if (!Setup().Ready()) {
    state.SkipWithError("no GL window (DISPLAY)");
    return;
  }
  struct Entry {
    std::string path;
    unsigned width, height, side;
  };
  std::vector<Entry> entries;
  unsigned largest = 0;
  for (std::unique_ptr<Image>& image : Thumbnails().WarmImages()) {
    Entry entry{Utf16ToUtf8(Image::ThumbCachePath(image->GetId())), 0, 0, 0};
    ReadJpegSize(entry.path, &entry.width, &entry.height);
    entry.side = static_cast<unsigned>(NextPow2(static_cast<int>(std::max(entry.width, entry.height))));
    largest = std::max(largest, entry.side);
    entries.push_back(entry);
  }
  std::vector<unsigned char> square(static_cast<size_t>(largest) * largest * 3);
  std::vector<GLuint> textures;
  for (auto _ : state) {
    for (const Entry& entry : entries) {
      DecodeWithLibjpeg(entry.path, square.data(), entry.side);
      const int tile = std::min(static_cast<int>(entry.side), g_runtime.EffectiveMaxTextureSize);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(entry.side));
      for (unsigned y = 0; y < entry.height; y += tile) {
        for (unsigned x = 0; x < entry.width; x += tile) {
          glPixelStorei(GL_UNPACK_SKIP_ROWS, static_cast<GLint>(y));
          glPixelStorei(GL_UNPACK_SKIP_PIXELS, static_cast<GLint>(x));
          textures.push_back(UploadThumbnailTexture(square.data(), tile));
        }
      }
      glFinish();
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    state.PauseTiming();
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    textures.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(entries.size()));
}

// A B A B: each load and its reference alternate, so that a machine that
// slows down during the run slows both.
const bool kRegistered = [] {
  struct Pair {
    const char* name;
    void (*load)(benchmark::State&);
    const char* referenceName;
    void (*reference)(benchmark::State&);
  };
  const Pair pairs[] = {{"BM_ThumbnailsCold", BM_ThumbnailsCold, "BM_DigestAndEighthScaleFloor", BM_DigestAndEighthScaleFloor},
                        {"BM_ThumbnailsWarm", BM_ThumbnailsWarm, "BM_LibjpegCacheEntryLoop", BM_LibjpegCacheEntryLoop}};
  for (const Pair& pair : pairs) {
    for (int round = 1; round <= 2; ++round) {
      const std::string suffix = "/round:" + std::to_string(round);
      for (auto [name, function] : {std::make_pair(pair.name, pair.load), std::make_pair(pair.referenceName, pair.reference)})
        benchmark::RegisterBenchmark((name + suffix).c_str(), function)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace

// The frames a folder view takes until every thumbnail shows, once its
// thumbnails are in the cache: the folder is opened, every picture loaded
// (which writes the cache), then the folder is opened again and frames are
// drawn until every picture has its textures. The counters give the frames
// counted, the frames that ImageLoadChunk pictures a frame would take, the
// time of those frames, and the bare loop drawing the same number of frames
// of the same quads, measured in the same run.
//
// LUMISTO_BENCH_SIZE=full: 1,000 pictures; otherwise 24. Needs an X display,
// and runs only with the test folders of tests/isolated.sh, since the main
// screen opens the library and settings of HOME.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "LibraryBenchSupport.h"
#include "ThumbnailCanvas.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/PictureFixtures.h"
#include "support/SdlVideo.h"
#include "util/TextConversion.h"

namespace {

constexpr int kWindowWidth = 1024, kWindowHeight = 1024;

bool AllShown(const Browser& browser) {
  return std::all_of(browser.images.begin(), browser.images.end(),
                     [](const Image* picture) { return picture->hasTextures && !picture->loading; });
}

// Frames until every picture shows, at most `limit`; their count.
int FramesUntilShown(Browser& browser, int limit) {
  int frames = 0;
  while (!AllShown(browser) && frames < limit) {
    browser.Render(true, true, false);
    ++frames;
  }
  return frames;
}

void BM_WarmFolderFrames(benchmark::State& state) {
  if (!StartSdlVideo()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const int count = static_cast<int>(state.range(0));
  BenchFolder pictures;
  JpegFixture fixture(400, 300, 3);
  for (int i = 0; i < count; ++i) {
    fixture.color = {static_cast<unsigned char>(i), static_cast<unsigned char>(i >> 8), 90};
    WriteJpeg(pictures.File("picture" + std::to_string(i) + ".jpg"), fixture);
  }
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  Browser browser(kWindowWidth, kWindowHeight);
  if (browser.Failed()) {
    state.SkipWithError("the main screen cannot be made");
    return;
  }
  const std::u16string folder = Utf8ToUtf16(pictures.File(""));
  const int limit = 20 * count + 100;
  browser.LoadDirectory(folder, false);
  FramesUntilShown(browser, limit);  // cold: decodes and writes the cache
  ThumbnailCanvas bare(count, kWindowWidth, kWindowHeight, false);
  using Clock = std::chrono::steady_clock;
  double shownSeconds = 0, bareSeconds = 0;
  int frames = 0;
  for (auto _ : state) {
    browser.LoadDirectory(folder, false);
    const auto start = Clock::now();
    frames = FramesUntilShown(browser, limit);
    const double a = std::chrono::duration<double>(Clock::now() - start).count();
    const auto bareStart = Clock::now();
    for (int i = 0; i < frames; ++i) bare.DrawBare();
    const double b = std::chrono::duration<double>(Clock::now() - bareStart).count();
    state.SetIterationTime(a);
    shownSeconds += a;
    bareSeconds += b;
  }
  if (!AllShown(browser)) state.SkipWithError("some thumbnails never showed");
  const double rounds = static_cast<double>(state.iterations());
  const int chunk = std::max(1, g_runtime.ImageLoadChunk);
  state.counters["frames"] = frames;
  state.counters["chunk_frames"] = (count + chunk - 1) / chunk;
  state.counters["shown_ms"] = shownSeconds / rounds * 1e3;
  state.counters["bare_ms"] = bareSeconds / rounds * 1e3;
  state.counters["ratio"] = shownSeconds / bareSeconds;
}

const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  benchmark::RegisterBenchmark("BM_WarmFolderFrames", BM_WarmFolderFrames)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->Arg(BenchSize(1000, 24));
  return true;
}();

}  // namespace

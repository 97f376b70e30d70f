// The frames of the viewer while a 12-megapixel picture (4000 x 3000) opened
// from the canvas refines from its thumbnail to the level a 1280 x 1024
// screen needs: every frame of the refinement is timed, and the counters give
// the longest one (the first refinement of the run apart, which also pays for
// the graphics driver's first textures of that size), the time budget of a
// loading step (Responsivity), which no frame should exceed twice over, and a
// frame of the loaded picture. Needs an X display, and runs only with
// the test folders of tests/isolated.sh, since the main screen opens the
// library and settings of HOME.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "LibraryBenchSupport.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/PictureFixtures.h"
#include "support/SdlVideo.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

void BM_ViewerRefineFrames(benchmark::State& state) {
  if (!StartSdlVideo()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  BenchFolder pictures;
  JpegFixture fixture(4000, 3000, 3);
  fixture.progressive = state.range(0) != 0;
  const std::string file = pictures.File("large.jpg");
  WriteJpeg(file, fixture);
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  g_settings.SetInt(PreloadImages, 0);
  Browser browser(kScreenWidth, kScreenHeight);
  if (browser.Failed()) {
    state.SkipWithError("the main screen cannot be made");
    return;
  }
  const std::u16string path = Utf8ToUtf16(file);
  using Clock = std::chrono::steady_clock;
  double longest = 0, firstLongest = 0, total = 0, settled = 0;
  int frames = 0, level = 0, refinements = 0;
  for (auto _ : state) {
    for (Image* picture : browser.images) delete picture;
    browser.images.assign(1, new Image(path, GetFileModifiedTime(path), false, false, false, u""));
    Image& large = *browser.images[0];
    for (int frame = 0; frame < 500 && (large.tiles.empty() || large.loading); ++frame)
      browser.Render(true, true, false);
    browser.OpenImage(0);
    const auto start = Clock::now();
    for (frames = 0; frames < 5000 && (frames == 0 || large.loading); ++frames) {
      const auto frameStart = Clock::now();
      browser.Render(true, true, false);
      const double frameSeconds = std::chrono::duration<double>(Clock::now() - frameStart).count();
      // The process's first picture of this size also pays for the graphics
      // driver's first use of such textures; it is counted apart.
      double& worst = refinements == 0 ? firstLongest : longest;
      worst = std::max(worst, frameSeconds);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
    level = large.level;
    ++refinements;
    // The same picture drawn again once nothing loads: what a frame costs
    // here without any loading step.
    const auto settledStart = Clock::now();
    browser.Render(true, true, false);
    settled = std::chrono::duration<double>(Clock::now() - settledStart).count();
    browser.LeaveViewer();
  }
  state.counters["frames"] = frames;
  state.counters["level"] = level;
  state.counters["longest_frame_ms"] = longest * 1e3;
  state.counters["first_longest_frame_ms"] = firstLongest * 1e3;
  state.counters["responsivity_ms"] = g_runtime.Responsivity;
  state.counters["settled_frame_ms"] = settled * 1e3;
  state.counters["refine_ms"] = total / static_cast<double>(state.iterations()) * 1e3;
}

const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  // Baseline and progressive; the full-size picture is what this measures,
  // so the smoke run makes one refinement of each.
  benchmark::RegisterBenchmark("BM_ViewerRefineFrames", BM_ViewerRefineFrames)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(BenchSize(4, 2))
      ->Arg(0)
      ->Arg(1);
  return true;
}();

}  // namespace

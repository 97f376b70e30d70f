// One frame of the main screen showing a zoomed-out view of loaded thumbnails
// (Browser::Render: the update half, the background, every picture through
// Image::Draw with its culling, the furniture and the texture trim), beside
// the bare loop that draws the same pictures' quads. Each iteration draws one
// of each, A B A B, in the main screen's own window; the iteration time is
// the frame, and the counters give both and their ratio.
//
// LUMISTO_BENCH_SIZE=full: 2,000 thumbnails; otherwise 50. Needs an X display,
// and runs only with the test folders of tests/isolated.sh, since the main
// screen opens the library and settings of HOME.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "LibraryBenchSupport.h"
#include "ThumbnailCanvas.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/GlWindow.h"
#include "support/SdlVideo.h"

namespace {

// Square, so that the grid of thumbnails fits the window whole and the frame's
// culling leaves every picture in: both sides draw all of them.
constexpr int kWindowWidth = 1024, kWindowHeight = 1024;

void BM_BrowserFrame(benchmark::State& state) {
  if (!StartSdlVideo()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const RuntimeValues saved = g_runtime;
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  {
    Browser browser(kWindowWidth, kWindowHeight);
    if (browser.Failed()) {
      state.SkipWithError("the main screen cannot be made");
      return;
    }
    ThumbnailCanvas canvas(static_cast<int>(state.range(0)), kWindowWidth, kWindowHeight, false);
    for (size_t i = 0; i < canvas.pictures.size(); ++i) {
      Image* picture = canvas.pictures[i].get();
      picture->position = picture->drawPosition = CanvasPoint{canvas.places[i].first, canvas.places[i].second};
      picture->moving = 0;
      browser.images.push_back(picture);
    }
    browser.canvas.canvasZoom.target = browser.canvas.canvasZoom.current = canvas.zoom;
    // A frame waits for its drawing to be done, as the bare loop does.
    PairWithBareLoop(state, canvas, "frame_ms", [&] { browser.Render(true, true, false); });
    // The canvas owns the pictures.
    browser.images.clear();
  }
  g_runtime = saved;
}

// A fixed count of frames, so that both sides of each pair drew as many.
const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  benchmark::RegisterBenchmark("BM_BrowserFrame", BM_BrowserFrame)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(30)
      ->Arg(BenchSize(2000, 50));
  return true;
}();

}  // namespace

// Frame time of a zoomed-out canvas of loaded thumbnails drawn by Image::Draw,
// beside a bare loop that draws the same quads (image tile, shadow and border
// pieces, tag marker) with the same GL states and textures. Each iteration
// draws one frame of each, A B A B, under the same GL context; the iteration
// time is Image::Draw's frame, and the counters give both frames and their
// ratio.
//
// LUMISTO_BENCH_SIZE=full: 500 and 2,000 thumbnails; otherwise 50. Needs an X
// display (Mesa); without one nothing is registered.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "ThumbnailCanvas.h"
#include "runtime/RuntimeValues.h"
#include "support/GlWindow.h"

namespace {

constexpr int kWindowWidth = 1024, kWindowHeight = 768;

void BM_ThumbnailFrame(benchmark::State& state) {
  static GlWindow window(kWindowWidth, kWindowHeight);
  if (!window.IsOpen()) {
    state.SkipWithError(window.Error().c_str());
    return;
  }
  const RuntimeValues saved = g_runtime;
  ThumbnailCanvas canvas(static_cast<int>(state.range(0)), kWindowWidth, kWindowHeight, true);
  PairWithBareLoop(state, canvas, "draw_ms", [&] { canvas.DrawWithImageDraw(); });
  g_runtime = saved;
}

// Registered only where a display exists, so that a run without one skips
// these frames instead of failing; a fixed count of frames, so that both
// sides of each pair drew as many.
const bool registered = [] {
  if (!std::getenv("DISPLAY")) return false;
  const char* size = std::getenv("LUMISTO_BENCH_SIZE");
  const bool full = size && std::strcmp(size, "full") == 0;
  benchmark::internal::Benchmark* bench =
      benchmark::RegisterBenchmark("BM_ThumbnailFrame", BM_ThumbnailFrame)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(30);
  if (full)
    bench->Arg(500)->Arg(2000);
  else
    bench->Arg(50);
  return true;
}();

}  // namespace

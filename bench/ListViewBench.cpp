// One frame of a side list scrolled to its middle: the pointer's hover and hit
// tests, a wheel notch down and up, and (with an X display) the drawing, for a
// list of 1,000 rows beside one of 100,000. The walks start at the first
// visible row and stop at the panel's bottom, so both should cost the same.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "support/FixedListRow.h"
#include "support/GlWindow.h"
#include "widgets/ListView.h"

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

std::unique_ptr<ListView> LongList(int rows) {
  auto list = std::make_unique<ListView>(u"", ScreenWidth, ScreenHeight, ListLeft);
  for (int i = 0; i < rows; ++i) list->AddRow(std::make_unique<FixedListRow>(list.get(), i, 0, 20));
  list->firstVisible = rows / 2;
  list->slideIn.current = 1;
  return list;
}

void PointerFrame(ListView& list) {
  benchmark::DoNotOptimize(list.UpdateHover(100, 400));
  benchmark::DoNotOptimize(list.HitTest(100, 700, false));
  benchmark::DoNotOptimize(list.HitTest(8 + 192 + 16, 10, false));
  list.Wheel(1);
  list.Wheel(-1);
}

void BM_ListPointerFrame(benchmark::State& state) {
  auto list = LongList(static_cast<int>(state.range(0)));
  for (auto _ : state) PointerFrame(*list);
}

void BM_ListDrawnFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no X display (DISPLAY is not set)");
    return;
  }
  static GlWindow window(ScreenWidth, ScreenHeight);
  if (!window.IsOpen()) {
    state.SkipWithError(window.Error().c_str());
    return;
  }
  auto list = LongList(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    PointerFrame(*list);
    list->Draw();
    glFinish();
  }
}

}  // namespace

// The short list is the reference: A B A B.
BENCHMARK(BM_ListPointerFrame)->Arg(1000)->Arg(100000)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ListDrawnFrame)->Arg(1000)->Arg(100000)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A tag row dragged with the right button over a large view: each pointer
// motion marks the cluster under the pointer as the drop target.
// Browser::DragMotion, as the event loop calls it, beside the bare work of
// the same marking: ImageAt, every selected flag cleared and SelectCluster
// on the same cluster, called directly on a canvas view made once. Each
// iteration runs one of each, A B A B; the counters give both means and their
// ratio.
//
// LUMISTO_BENCH_SIZE=full: 10,000 pictures in clusters of 100; otherwise 500.
// Needs an X display, and runs only with the test folders of
// tests/isolated.sh, since the main screen opens the library and settings of
// HOME.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "LibraryBenchSupport.h"
#include "canvas/DragMode.h"
#include "canvas/Selection.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/SdlVideo.h"
#include "views/TagListRows.h"

namespace {

constexpr int kWindowWidth = 1024, kWindowHeight = 768;
constexpr int kClusterSide = 10;  // pictures a side: clusters of 100

int PictureCount() { return BenchSize(10000, 500); }

// Square clusters of pictures one ThumbSize apart, the clusters five
// thumbnails apart in rows of ten; the first at the screen's centre.
std::vector<std::unique_ptr<Image>> ClusteredView() {
  const float t = static_cast<float>(g_runtime.ThumbSize);
  const int perCluster = kClusterSide * kClusterSide;
  std::vector<std::unique_ptr<Image>> view;
  for (int i = 0; i < PictureCount(); ++i) {
    auto image = std::make_unique<Image>(Image::Detached{}, u"/pictures/p.jpg", 0, false, false, false, u"");
    const int cluster = i / perCluster, k = i % perCluster;
    const float x = ((cluster % 10) * (kClusterSide + 5) + k % kClusterSide) * t;
    const float y = ((cluster / 10) * (kClusterSide + 5) + k / kClusterSide) * t;
    image->position = image->drawPosition = image->home = CanvasPoint{x, y};
    image->tagsCached = true;
    view.push_back(std::move(image));
  }
  return view;
}

int SelectedCount(const std::vector<Image*>& images) {
  return static_cast<int>(std::count_if(images.begin(), images.end(), [](const Image* i) { return i->selected; }));
}

void BM_DragMotionMarksCluster(benchmark::State& state) {
  if (!StartSdlVideo()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  std::vector<std::unique_ptr<Image>> view = ClusteredView();
  Browser browser(kWindowWidth, kWindowHeight);
  if (browser.Failed()) {
    state.SkipWithError("the main screen cannot be made");
    return;
  }
  for (auto& image : view) browser.images.push_back(image.get());
  // The list open, a row of it dragged with the right button.
  browser.BuildTagList(true);
  browser.listFocus = 2;
  browser.canvas.dragMode = DragTagRowRight + TagRowValue(TagSectionPopular, 0);
  // A picture inside the first cluster, off the list.
  const float x = kWindowWidth / 2 + 2 * g_runtime.ThumbSize, y = kWindowHeight / 2 + 3 * g_runtime.ThumbSize;
  CanvasView direct = browser.Canvas();
  double motion = 0, bare = 0;
  int marked = 0, markedBare = 0;
  for (auto _ : state) {
    const double a = Seconds([&] { browser.DragMotion(x, y, true); });
    marked = SelectedCount(browser.images);
    const double b = Seconds([&] {
      const int target = ImageAt(direct, x, y);
      for (Image* image : browser.images) image->selected = false;
      if (target >= 0) SelectCluster(direct, target);
    });
    markedBare = SelectedCount(browser.images);
    state.SetIterationTime(a);
    motion += a;
    bare += b;
  }
  if (marked != kClusterSide * kClusterSide || markedBare != marked) state.SkipWithError("the cluster was not marked");
  const double n = static_cast<double>(state.iterations());
  state.counters["motion_ms"] = motion / n * 1e3;
  state.counters["bare_ms"] = bare / n * 1e3;
  state.counters["ratio"] = motion / bare;
  // The view owns the pictures.
  browser.images.clear();
}

const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  benchmark::RegisterBenchmark("BM_DragMotionMarksCluster", BM_DragMotionMarksCluster)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(200);
  return true;
}();

}  // namespace

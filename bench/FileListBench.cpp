// The file list of a large view: Browser::BuildFileList over 100,000
// pictures, once grouped by proximity (the clusters numbered by their first
// picture, so the ids run up to 99,999) and once sorted by time (a header of
// the relative date over each burst), beside the bare work of the same list:
// the same grouping call, then one pass over the view adding the same rows to
// a fresh ListView. Each iteration runs one of each, A B A B; the counters
// give both means and their ratio (the goal: at most 1.3). The lists are
// freed between runs, and the freed memory handed back to the system, outside
// the timed regions of both.
//
// The pictures look like a camera's: bursts of 5 to 40 shots a few seconds
// apart, hours or days between bursts, each burst a cluster on the canvas,
// in the order the shots were taken.
//
// LUMISTO_BENCH_SIZE=full: 100,000 pictures; otherwise 2,000. Needs an X
// display, and runs only with the test folders of tests/isolated.sh, since
// the main screen opens the library and settings of HOME.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "LibraryBenchSupport.h"
#include "canvas/Arrangement.h"
#include "canvas/CanvasView.h"
#include "canvas/Grouping.h"
#include "canvas/SortKeys.h"
#include "images/Image.h"
#include "platform/ProcessMemory.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/SdlVideo.h"
#include "util/FormatRelativeTime.h"
#include "util/PseudoRandom.h"
#include "util/TextConversion.h"
#include "widgets/ListView.h"

namespace {

constexpr int kWindowWidth = 1024, kWindowHeight = 768;

int PictureCount() { return BenchSize(100000, 2000); }

// Bursts of shots, each laid out in a row of its own, one thumbnail apart,
// far from the others (so each burst is one cluster); names count up as a
// camera's do.
std::vector<std::unique_ptr<Image>> CameraView() {
  PseudoRandom random(11);
  std::vector<std::unique_ptr<Image>> view;
  int time = 1262304000, burst = 0;
  while (static_cast<int>(view.size()) < PictureCount()) {
    const int shots = 5 + random.Next() % 36;
    time += 3600 + random.Next() % 200000;
    for (int s = 0; s < shots && static_cast<int>(view.size()) < PictureCount(); ++s) {
      time += 2 + random.Next() % 30;
      char name[48];
      std::snprintf(name, sizeof name, "/photos/%d/IMG_%05d.jpg", 2010 + burst / 500,
                    static_cast<int>(view.size()) % 100000);
      auto image = std::make_unique<Image>(Image::Detached{}, Utf8ToUtf16(name), time, false, false, false, u"");
      const float x = 6000.0f * (burst % 200) + 100.0f * s, y = 2000.0f * (burst / 200);
      image->position = image->drawPosition = image->home = CanvasPoint{x, y};
      image->tagsCached = true;
      view.push_back(std::move(image));
    }
    ++burst;
  }
  return view;
}

// What BuildFileList amounts to when the groups already stand in view order:
// the grouping, then each picture's row after its group's header (none over
// the first group of the proximity key).
std::unique_ptr<ListView> BareFileList(Browser& browser) {
  std::vector<Image*>& images = browser.images;
  AssignGroups(images, browser.sortKey, browser.toleranceLevel);
  if (browser.sortKey == SortProximity) {
    CanvasView view = browser.Canvas();
    FindClusters(view);
  }
  auto list = std::make_unique<ListView>(u"Files", kWindowWidth, kWindowHeight, ListLeft);
  const bool time = browser.sortKey == SortByTime;
  const int64_t now = std::time(nullptr);
  for (size_t k = 0; k < images.size(); ++k) {
    if (k == 0 ? time : images[k]->group != images[k - 1]->group)
      list->AddSeparator(time ? FormatRelativeTime(images[k]->modified, now) : u"");
    list->AddFileRow(static_cast<int>(k), images[k]);
  }
  list->slideIn.target = list->slideIn.current = 1;
  return list;
}

void BM_BuildFileList(benchmark::State& state, int sortKey) {
  if (!StartSdlVideo()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  auto browser = std::make_unique<Browser>(kWindowWidth, kWindowHeight);
  if (browser->Failed()) {
    state.SkipWithError("the main screen cannot be made");
    return;
  }
  std::vector<std::unique_ptr<Image>> view = CameraView();
  for (auto& image : view) browser->images.push_back(image.get());
  browser->sortKey = sortKey;
  PairedTimes times;
  int rows = 0, bareRows = 0, largestGroup = 0;
  // Each side starts from a heap that holds no freed pages: otherwise the side
  // that runs after the other's list was freed builds in memory already paged
  // in, and the other faults its pages in afresh.
  ReturnFreedHeapMemory();
  for (auto _ : state) {
    const double a = Seconds([&] { browser->BuildFileList(0, true); });
    rows = browser->leftList->RowCount();
    for (const Image* image : browser->images) largestGroup = std::max(largestGroup, image->group);
    browser->leftList.reset();
    ReturnFreedHeapMemory();
    std::unique_ptr<ListView> bare;
    const double b = Seconds([&] { bare = BareFileList(*browser); });
    bareRows = bare->RowCount();
    bare.reset();
    ReturnFreedHeapMemory();
    times.Add(state, a, b);
  }
  if (rows != bareRows) state.SkipWithError("the two lists differ");
  times.Report(state, "build_ms", "bare_ms");
  state.counters["rows"] = rows;
  state.counters["largest_group_id"] = largestGroup;
  // The view owns the pictures.
  browser->images.clear();
}

const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  for (const auto& [name, key] : {std::pair{"BM_BuildFileList/proximity", static_cast<int>(SortProximity)},
                                  std::pair{"BM_BuildFileList/time", static_cast<int>(SortByTime)}})
    benchmark::RegisterBenchmark(name, BM_BuildFileList, key)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(BenchSize(12, 4));
  return true;
}();

}  // namespace

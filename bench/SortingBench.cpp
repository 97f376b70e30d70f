// Sorting a view and packing its groups (the sort commands' work) at 10,000
// and 100,000 pictures, for the name, time and tags keys, each iteration both
// sizes in turn, A B A B, so that the ratio of the two is measured under the
// same conditions; the goal is at most 15 times (n log n gives 12.5). The
// sort's and the packing's own ratios are counted too. For scale, a bare
// std::sort of the same keys (the names, the times, the tag lists, each in
// its plain order) of both sizes runs in the same iterations, and a bare loop
// that reads one field of every picture (touch_ratio): each picture's record
// takes about a page of memory, so a pass over the view costs more per
// picture once the view outgrows the processor's caches, and the packing
// makes a dozen such passes.
// The pictures look like a camera's: names with digit runs counting up,
// times in bursts of about 20 shots, a few tags each, read beforehand.
//
// LUMISTO_BENCH_SIZE=full: 10,000 and 100,000 pictures; otherwise 200 and
// 2,000.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "LibraryBenchSupport.h"
#include "canvas/CanvasView.h"
#include "canvas/GroupPacking.h"
#include "canvas/SortKeys.h"
#include "canvas/SortOrder.h"
#include "images/Image.h"
#include "util/PseudoRandom.h"
#include "util/TextConversion.h"

namespace {

using Clock = std::chrono::steady_clock;

// A view of `count` pictures in the order a folder listing might give, kept
// so that every run starts from the same order and places.
struct SortCanvas {
  std::vector<std::unique_ptr<Image>> owned;
  std::vector<Image*> original;
  std::vector<Image*> images;
  CanvasState state;
  PseudoRandom random{3};
  CanvasView view{images, state};

  explicit SortCanvas(int count) {
    view.screenWidth = 1920;
    view.screenHeight = 1080;
    view.hitTest = [](const Image&, float, float) { return false; };
    view.random = [this] { return random.Next(); };
    static const char* const prefixes[] = {"IMG_", "DSC", "P", "trip2019_"};
    static const char* const vocabulary[] = {"beach", "cat", "city", "dog", "family", "food", "forest",
                                             "friends", "garden", "lake", "mountain", "night", "party",
                                             "snow", "sunset", "trip", ".favorite", "work"};
    PseudoRandom generator(7);
    int time = 1262304000, number = 1;
    for (int i = 0; i < count; ++i) {
      // A burst of about 20 shots a few seconds to a minute apart, then
      // hours or days until the next.
      time += generator.Next() % 20 == 0 ? 3600 + generator.Next() % 200000 : 5 + generator.Next() % 60;
      if (++number > 9999) number = 1;
      char path[64];
      std::snprintf(path, sizeof path, "/photos/%d/%s%04d.jpg", 2010 + i / 20000, prefixes[(i / 2000) % 4],
                    number);
      owned.push_back(std::make_unique<Image>(Image::Detached{}, Utf8ToUtf16(path), time, false, false, false, u""));
      Image& image = *owned.back();
      image.originalWidth = 4000 + generator.Next() % 3 * 16;
      image.originalHeight = 3000;
      std::vector<std::u16string> tags;
      for (int t = generator.Next() % 4; t > 0; --t) tags.push_back(Utf8ToUtf16(vocabulary[generator.Next() % 18]));
      std::sort(tags.begin(), tags.end());
      tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
      image.tags = tags;
      image.tagsCached = true;
      original.push_back(&image);
    }
    // Listed in no particular order.
    for (size_t i = original.size(); i > 1; --i) {
      const size_t j = static_cast<size_t>(generator.Next() * 32768 + generator.Next()) % i;
      std::swap(original[i - 1], original[j]);
    }
    Reset();
  }

  void Reset() {
    images = original;
    for (size_t i = 0; i < images.size(); ++i) {
      Image& image = *images[i];
      image.position = image.drawPosition = image.home =
          CanvasPoint{static_cast<float>(i % 300) * 100, static_cast<float>(i / 300) * 100};
      image.group = 0;
      image.selected = false;
    }
    state.dragMode = 0;
    state.redrawFlags = 0;
  }

  // What a sort command does to the view; the two halves' times are kept.
  void SortAndPack(int key) {
    const Clock::time_point start = Clock::now();
    SortByKey(images, key);
    const Clock::time_point sorted = Clock::now();
    ArrangeGroups(view, key, 0, true);
    sortSeconds += std::chrono::duration<double>(sorted - start).count();
    packSeconds += std::chrono::duration<double>(Clock::now() - sorted).count();
  }
  double sortSeconds = 0, packSeconds = 0;

  // The reference: the key's plain values, sorted.
  void BareSort(int key) const {
    if (key == SortByName) {
      std::vector<std::u16string> names;
      for (const Image* image : original) names.push_back(image->FileName());
      Timed([&] { std::sort(names.begin(), names.end()); });
    } else if (key == SortByTime) {
      std::vector<int> times;
      for (const Image* image : original) times.push_back(image->modified);
      Timed([&] { std::sort(times.begin(), times.end()); });
    } else {
      std::vector<std::vector<std::u16string>> lists;
      for (const Image* image : original) lists.push_back(image->tags);
      Timed([&] { std::sort(lists.begin(), lists.end()); });
    }
  }

  // One pass over the pictures in view order, reading one field of each.
  void TouchEach() const {
    Timed([&] {
      int64_t sum = 0;
      for (const Image* image : images) sum += image->group;
      benchmark::DoNotOptimize(sum);
    });
  }

  template <typename Work>
  void Timed(Work work) const {
    const Clock::time_point start = Clock::now();
    work();
    lastSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  mutable double lastSeconds = 0;
};

void BM_SortAndPack(benchmark::State& state) {
  const int key = static_cast<int>(state.range(0));
  static SortCanvas small(BenchSize(10000, 200)), large(BenchSize(100000, 2000));
  double smallSeconds = 0, largeSeconds = 0, bareSmall = 0, bareLarge = 0, touchSmall = 0, touchLarge = 0;
  for (auto _ : state) {
    // Both sizes are reset before either runs, so that neither starts with
    // its pictures fresh in the processor's nearest cache only because its
    // reset came last.
    small.Reset();
    large.Reset();
    small.TouchEach();
    touchSmall += small.lastSeconds;
    large.TouchEach();
    touchLarge += large.lastSeconds;
    small.Reset();
    large.Reset();
    small.Timed([&] { small.SortAndPack(key); });
    smallSeconds += small.lastSeconds;
    large.Timed([&] { large.SortAndPack(key); });
    largeSeconds += large.lastSeconds;
    state.SetIterationTime(large.lastSeconds);
    small.BareSort(key);
    bareSmall += small.lastSeconds;
    large.BareSort(key);
    bareLarge += large.lastSeconds;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["small_ms"] = smallSeconds / n * 1e3;
  state.counters["large_ms"] = largeSeconds / n * 1e3;
  state.counters["ratio"] = largeSeconds / smallSeconds;
  state.counters["bare_small_ms"] = bareSmall / n * 1e3;
  state.counters["bare_large_ms"] = bareLarge / n * 1e3;
  state.counters["touch_ratio"] = touchLarge / touchSmall;
  // The ratios of the sort and of the packing alone.
  state.counters["sort_ratio"] = large.sortSeconds / small.sortSeconds;
  state.counters["pack_ratio"] = large.packSeconds / small.packSeconds;
  small.sortSeconds = small.packSeconds = large.sortSeconds = large.packSeconds = 0;
  state.SetLabel(key == SortByName ? "name" : key == SortByTime ? "time" : "tags");
}

}  // namespace

BENCHMARK(BM_SortAndPack)
    ->Arg(SortByName)
    ->Arg(SortByTime)
    ->Arg(SortByTags)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

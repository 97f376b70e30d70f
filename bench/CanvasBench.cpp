// The canvas's view-sized work beside its plain reference, each pair
// registered together: the cluster flood and the nearest-picture search
// through the grid index beside the scan of every picture, and one relaxation
// sweep over overlapping thumbnails beside a bare loop over the same pairs of
// cells that only measures distances. A scan flood over a whole view of
// 100,000 pictures would take hours (400,000 scans of the view), so the pair
// floods one cluster of a hundredth of the view; the index also floods the
// whole view as one cluster.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "LibraryBenchSupport.h"
#include "canvas/CanvasView.h"
#include "canvas/NearestIndex.h"
#include "canvas/Relaxation.h"
#include "canvas/Selection.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "util/PseudoRandom.h"

namespace {

// The pictures of a view and the rest of what the canvas operations read.
struct BenchCanvas {
  std::vector<std::unique_ptr<Image>> owned;
  std::vector<Image*> images;
  CanvasState state;
  PseudoRandom random;
  CanvasView view{images, state};

  BenchCanvas() {
    view.screenWidth = 1024;
    view.screenHeight = 768;
    view.hitTest = [](const Image&, float, float) { return false; };
    view.random = [this] { return random.Next(); };
  }

  void Add(float x, float y, int group) {
    owned.push_back(std::make_unique<Image>(Image::Detached{}, u"/bench/p.jpg", 0, false, false,
                                            false, u""));
    Image& image = *owned.back();
    image.position = image.drawPosition = image.home = CanvasPoint{x, y};
    image.group = group;
    images.push_back(&image);
  }
};

int ViewSize() { return BenchSize(100000, 2000); }

// A checkerboard of `clusterSize` thumbnails one ThumbSize apart, every one
// touching its four diagonal neighbours, so that they form one cluster; the
// rest of the view stands alone, far off.
void AddView(BenchCanvas& canvas, int viewSize, int clusterSize) {
  const int side = static_cast<int>(std::ceil(std::sqrt(2.0 * clusterSize)));
  const float t = static_cast<float>(g_runtime.ThumbSize);
  for (int row = 0; static_cast<int>(canvas.images.size()) < clusterSize; ++row)
    for (int col = row % 2; col < side && static_cast<int>(canvas.images.size()) < clusterSize;
         col += 2)
      canvas.Add(col * t, row * t, -1);
  for (int i = 0; canvas.images.size() < static_cast<size_t>(viewSize); ++i)
    canvas.Add(1e6f + (i % 300) * 10 * t, (i / 300) * 10 * t, -1);
}

void ClearSelection(BenchCanvas& canvas) {
  for (Image* image : canvas.images) image->selected = false;
  canvas.images[0]->selected = true;
}

// The flood as a scan would run it: every probe compares every picture.
void ScanFlood(std::vector<Image*>& images, int start) {
  const float t = static_cast<float>(g_runtime.ThumbSize);
  std::vector<int> pending{start};
  while (!pending.empty()) {
    const CanvasPoint p = images[pending.back()]->position;
    pending.pop_back();
    for (const ProbeOffset& probe : ProbeOffsets) {
      const int n = ScanNearestImage(images, p.x + probe.dx * t, p.y + probe.dy * t);
      if (images[n]->selected) continue;
      images[n]->selected = true;
      pending.push_back(n);
    }
  }
}

void IndexFlood(std::vector<Image*>& images, int start) {
  FloodSelect(images, NearestIndex(images, static_cast<float>(g_runtime.ThumbSize)), start);
}

void RunFlood(benchmark::State& state, int clusterSize,
              void (*flood)(std::vector<Image*>&, int)) {
  BenchCanvas canvas;
  AddView(canvas, ViewSize(), clusterSize);
  for (auto _ : state) {
    state.PauseTiming();
    ClearSelection(canvas);
    state.ResumeTiming();
    flood(canvas.images, 0);
  }
  state.SetItemsProcessed(state.iterations() * clusterSize);
}

void BM_FloodWholeView_Index(benchmark::State& state) { RunFlood(state, ViewSize(), IndexFlood); }
void BM_FloodCluster_Index(benchmark::State& state) { RunFlood(state, ViewSize() / 100, IndexFlood); }
void BM_FloodCluster_Scan(benchmark::State& state) { RunFlood(state, ViewSize() / 100, ScanFlood); }

// Pictures strewn over a square as wide as a view of that many thumbnails,
// and points to look up inside it.
void AddStrewn(BenchCanvas& canvas, std::vector<CanvasPoint>& queries) {
  PseudoRandom random(7);
  const float span = std::sqrt(static_cast<float>(ViewSize())) * g_runtime.ThumbSize;
  auto next = [&] { return (random.Next() * 32768 + random.Next()) / 1073741824.0f * span; };
  for (int i = 0; i < ViewSize(); ++i) canvas.Add(next(), next(), -1);
  for (int i = 0; i < 1000; ++i) queries.push_back(CanvasPoint{next(), next()});
}

void BM_Nearest_Index(benchmark::State& state) {
  BenchCanvas canvas;
  std::vector<CanvasPoint> queries;
  AddStrewn(canvas, queries);
  const NearestIndex index(canvas.images, static_cast<float>(g_runtime.ThumbSize));
  for (auto _ : state)
    for (const CanvasPoint& q : queries) benchmark::DoNotOptimize(index.Find(q.x, q.y));
  state.SetItemsProcessed(state.iterations() * queries.size());
}

void BM_Nearest_Scan(benchmark::State& state) {
  BenchCanvas canvas;
  std::vector<CanvasPoint> queries;
  AddStrewn(canvas, queries);
  for (auto _ : state)
    for (const CanvasPoint& q : queries)
      benchmark::DoNotOptimize(ScanNearestImage(canvas.images, q.x, q.y));
  state.SetItemsProcessed(state.iterations() * queries.size());
}

// Thumbnails 0.6 ThumbSize apart on a square lattice, each its own group:
// every picture overlaps its neighbours.
void AddOverlapping(BenchCanvas& canvas, int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const float step = 0.6f * g_runtime.ThumbSize;
  for (int i = 0; i < count; ++i) canvas.Add((i % side) * step, (i / side) * step, i);
}

void ResetPositions(BenchCanvas& canvas) {
  for (Image* image : canvas.images) image->position = image->drawPosition = image->home;
}

class RaisedLimit {
 public:
  RaisedLimit() : saved_(g_settings.GetInt(FancyBrowserLimit)) {
    g_settings.SetInt(FancyBrowserLimit, 1 << 30);
  }
  ~RaisedLimit() { g_settings.SetInt(FancyBrowserLimit, saved_); }

 private:
  int saved_;
};

void BM_Relax_OneSweep(benchmark::State& state) {
  RaisedLimit limit;
  BenchCanvas canvas;
  AddOverlapping(canvas, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    ResetPositions(canvas);
    state.ResumeTiming();
    benchmark::DoNotOptimize(RelaxLayout(canvas.view, 1));
  }
  state.SetItemsProcessed(state.iterations() * canvas.images.size());
}

// The same cells filled the same way and the same pairs visited, counting
// the pairs that are too close without pushing any.
int BarePairLoop(const std::vector<Image*>& images) {
  float minX = images[0]->position.x, minY = images[0]->position.y, maxX = minX, maxY = minY;
  for (const Image* image : images) {
    minX = std::min(minX, image->position.x);
    maxX = std::max(maxX, image->position.x);
    minY = std::min(minY, image->position.y);
    maxY = std::max(maxY, image->position.y);
  }
  const double side = RelaxCellThumbs * g_runtime.ThumbSize;
  const int cols = static_cast<int>((maxX - minX) / side + 1.0);
  const int rows = static_cast<int>((maxY - minY) / side + 1.0);
  std::vector<std::vector<Image*>> cells(static_cast<size_t>(cols * rows));
  for (Image* image : images)
    cells[static_cast<size_t>((image->position.y - minY) / side) * cols +
          static_cast<size_t>((image->position.x - minX) / side)]
        .push_back(image);
  const float reachSquared = static_cast<float>((g_runtime.ThumbSize - 8) * (g_runtime.ThumbSize - 8));
  int close = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      for (int nc = c - 1; nc <= c + 1; ++nc)
        for (int nr = r - 1; nr <= r + 1; ++nr) {
          if (nc < 0 || nc >= cols || nr < 0 || nr >= rows) continue;
          const std::vector<Image*>& a = cells[r * cols + c];
          const std::vector<Image*>& b = cells[nr * cols + nc];
          for (size_t i = 0; i < a.size(); ++i)
            for (size_t j = &a == &b ? i + 1 : i; j < b.size(); ++j)
              close += SquaredDistance(a[i]->position.x, a[i]->position.y, b[j]->position.x,
                                       b[j]->position.y) < reachSquared;
        }
  return close;
}

void BM_Relax_BarePairLoop(benchmark::State& state) {
  BenchCanvas canvas;
  AddOverlapping(canvas, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BarePairLoop(canvas.images));
  state.SetItemsProcessed(state.iterations() * canvas.images.size());
}

}  // namespace

BENCHMARK(BM_FloodWholeView_Index)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodCluster_Index)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodCluster_Scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nearest_Index)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nearest_Scan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Relax_OneSweep)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Relax_BarePairLoop)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

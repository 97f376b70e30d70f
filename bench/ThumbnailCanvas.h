#pragma once
// A zoomed-out canvas of loaded thumbnails for the frame benchmarks: pictures
// as a folder view holds them once loaded (a 100 x 75 picture in a 128 x 128
// thumbnail texture of its own, with its sixteen decoration pieces, tags
// read), laid out in a square grid that fills the window's width, and a bare
// loop that draws the same quads (image tile, shadow and border pieces, tag
// marker) with the same GL states and textures as Image::Draw would.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "images/Image.h"
#include "images/TextureList.h"

// A texture of side × side RGB pixels as the program makes a thumbnail's
// (three bits of red and green, two of blue; no mipmaps at the default
// quality); its name.
unsigned UploadThumbnailTexture(const unsigned char* pixels, int side);

struct ThumbnailCanvas {
  // With ownTextures the shared and icon textures are made in the current GL
  // context (and the shared ones deleted again); otherwise whoever set up
  // the context made them.
  ThumbnailCanvas(int count, int windowWidth, int windowHeight, bool ownTextures);
  ~ThumbnailCanvas();
  ThumbnailCanvas(const ThumbnailCanvas&) = delete;
  ThumbnailCanvas& operator=(const ThumbnailCanvas&) = delete;

  // Every picture through Image::Draw, in a fresh GL state.
  void DrawWithImageDraw();
  // What Image::Draw amounts to for these pictures, written straight out;
  // the pictures from `withTextures` on as Image::Draw draws a picture that
  // has none yet (its placeholder and tag marker).
  void DrawBare(size_t withTextures = SIZE_MAX) const;

  std::vector<std::unique_ptr<Image>> pictures;
  std::vector<std::pair<float, float>> places;  // canvas points, centred on 0
  float zoom = 1;
  int windowWidth;
  int windowHeight;
  bool ownTextures;
  TextureList icons;

 private:
  void BeginFrame() const;
};

// Times `measured` and then the canvas's bare loop once per iteration, A B A
// B, after one warm-up call of each (textures reach the driver's memory). The
// iteration time is the measured frame; the counters `name`, "bare_ms" and
// "ratio" give both means and their ratio.
template <typename Frame>
void PairWithBareLoop(benchmark::State& state, const ThumbnailCanvas& canvas, const char* name, Frame measured) {
  using Clock = std::chrono::steady_clock;
  auto seconds = [](auto frame) {
    const auto start = Clock::now();
    frame();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  measured();
  canvas.DrawBare();
  double drawn = 0, bare = 0;
  for (auto _ : state) {
    const double a = seconds(measured);
    const double b = seconds([&] { canvas.DrawBare(); });
    state.SetIterationTime(a);
    drawn += a;
    bare += b;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters[name] = drawn / frames * 1e3;
  state.counters["bare_ms"] = bare / frames * 1e3;
  state.counters["ratio"] = drawn / bare;
}

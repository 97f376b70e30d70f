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

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "images/Image.h"
#include "images/TextureList.h"
#include "images/TextureTile.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "support/GlWindow.h"

namespace {

constexpr int kWindowWidth = 1024, kWindowHeight = 768;
constexpr float kCell = 120;  // canvas units between thumbnails
constexpr int kUntaggedIcon = 23;

// Texture coordinates of the decoration pieces, in kind order from
// TileShadowLeft; the border pieces use the same ones.
constexpr float kPieceS[8][4] = {{1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 1, 1},
                                 {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}};
constexpr float kPieceT[8][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                 {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}};

void Quad(const TextureTile& tile, const float* s, const float* t) {
  const float xs[4] = {tile.x, tile.x + tile.width, tile.x + tile.width, tile.x};
  const float ys[4] = {tile.y, tile.y, tile.y + tile.height, tile.y + tile.height};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(s[i], t[i]);
    glVertex2f(xs[i], ys[i]);
  }
  glEnd();
}

// Thumbnails as a folder view holds them once loaded: a 100 x 75 picture in a
// 128 x 128 thumbnail texture of its own, with its sixteen decoration pieces.
struct Canvas {
  std::vector<std::unique_ptr<Image>> pictures;
  std::vector<std::pair<float, float>> places;
  float zoom = 1;
  TextureList icons;

  explicit Canvas(int count) {
    g_runtime.ThumbSize = 100;
    g_runtime.HighQuality = 0;
    CreateSharedTextures();
    CreateIconTextures(icons);
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    zoom = kWindowWidth / (columns * kCell);
    std::vector<unsigned char> pixels(128 * 128 * 3);
    for (int i = 0; i < count; ++i) {
      std::memset(pixels.data(), 40 + i % 200, pixels.size());
      auto image = std::make_unique<Image>(Image::Detached{}, u"/p.jpg", 0, false, false, false, u"");
      image->loadedWidth = image->originalWidth = 100;
      image->loadedHeight = image->originalHeight = 75;
      image->level = 1;
      image->fromCache = true;
      image->sizeProbed = true;
      image->tagsCached = true;
      image->tiles.push_back(
          std::make_unique<TextureTile>(1, 0.0f, 0.0f, 100.0f, 75.0f, 128, 128, pixels.data(), true, false));
      image->BuildDecorations();
      image->hasTextures = true;
      pictures.push_back(std::move(image));
      places.emplace_back((i % columns + 0.5f) * kCell - columns * kCell / 2,
                          (i / columns + 0.5f) * kCell - columns * kCell / 2);
    }
  }
  ~Canvas() { DeleteSharedTextures(); }

  void BeginFrame() const {
    ResetGlState(kWindowWidth, kWindowHeight);
    glScalef(zoom, zoom, 1);
  }

  void DrawWithImageDraw() {
    BeginFrame();
    const float side = static_cast<float>(g_runtime.ThumbSize);
    for (size_t i = 0; i < pictures.size(); ++i) {
      glPushMatrix();
      glTranslatef(places[i].first, places[i].second, 0);
      pictures[i]->Draw(side, side, false, true, false, true, false, zoom);
      glPopMatrix();
    }
    glFinish();
  }

  // What Image::Draw amounts to for these pictures, written straight out.
  void DrawBare() const {
    BeginFrame();
    const float scale = 1.0f, marker = std::fmin(16 / zoom, 100.0f / 3);
    for (size_t i = 0; i < pictures.size(); ++i) {
      const Image& image = *pictures[i];
      glPushMatrix();
      glTranslatef(places[i].first, places[i].second, 0);
      glPushMatrix();
      glScalef(scale, scale, scale);
      glTranslatef(-50, -37, 0);
      glDisable(GL_TEXTURE_1D);
      glEnable(GL_TEXTURE_2D);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      const TextureTile& picture = *image.tiles[0];
      glDisable(GL_BLEND);
      glBindTexture(GL_TEXTURE_2D, picture.texture);
      glColor3f(1, 1, 1);
      const float s = 100.0f / 128, t = 75.0f / 128;
      const float ps[4] = {0, s, s, 0}, pt[4] = {0, 0, t, t};
      Quad(picture, ps, pt);
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      glColor3f(0, 0, 0);
      glBindTexture(GL_TEXTURE_2D, ShadowTexture);
      for (int k = 0; k < 8; ++k) Quad(*image.tiles[1 + k], kPieceS[k], kPieceT[k]);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glColor3f(1, 1, 1);
      glBindTexture(GL_TEXTURE_2D, DiscTexture);
      for (int k = 0; k < 8; ++k) Quad(*image.tiles[9 + k], kPieceS[k], kPieceT[k]);
      glPopMatrix();
      glPushMatrix();
      glTranslatef(50 - marker, 37.5f - marker, 0);
      glColor4f(1, 1, 1, 0.8f);
      glBindTexture(GL_TEXTURE_2D, IconTextures[kUntaggedIcon]);
      const float ms[4] = {0, 1, 1, 0}, mt[4] = {0, 0, 1, 1};
      Quad(TextureTile(1, 0, 0, marker, marker, TileImage), ms, mt);
      glPopMatrix();
      glPopMatrix();
    }
    glFinish();
  }
};

template <typename Frame>
double Seconds(Frame frame) {
  const auto start = std::chrono::steady_clock::now();
  frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ThumbnailFrame(benchmark::State& state) {
  static GlWindow window(kWindowWidth, kWindowHeight);
  if (!window.IsOpen()) {
    state.SkipWithError(window.Error().c_str());
    return;
  }
  const RuntimeValues saved = g_runtime;
  Canvas canvas(static_cast<int>(state.range(0)));
  // One frame each first: textures reach the driver's memory.
  canvas.DrawWithImageDraw();
  canvas.DrawBare();
  double drawn = 0, bare = 0;
  for (auto _ : state) {
    const double a = Seconds([&] { canvas.DrawWithImageDraw(); });
    const double b = Seconds([&] { canvas.DrawBare(); });
    state.SetIterationTime(a);
    drawn += a;
    bare += b;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["draw_ms"] = drawn / frames * 1e3;
  state.counters["bare_ms"] = bare / frames * 1e3;
  state.counters["ratio"] = drawn / bare;
  g_runtime = saved;
}

// Registered only where a display exists, so that a run without one skips
// these frames instead of failing.
const bool registered = [] {
  if (!std::getenv("DISPLAY")) return false;
  const char* size = std::getenv("LUMISTO_BENCH_SIZE");
  const bool full = size && std::strcmp(size, "full") == 0;
  benchmark::internal::Benchmark* bench =
      benchmark::RegisterBenchmark("BM_ThumbnailFrame", BM_ThumbnailFrame)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  if (full)
    bench->Arg(500)->Arg(2000);
  else
    bench->Arg(50);
  return true;
}();

}  // namespace

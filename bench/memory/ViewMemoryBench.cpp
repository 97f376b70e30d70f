// The memory a folder view of thumbnails holds, as the texture trim weighs it
// against MaxMemoryUsage: private resident memory (RssAnon). Each view is
// measured in a child process of its own, started before anything else in
// the process touched the display, so that nothing another view left in the
// heap counts; the main screen opens the library and settings of HOME, so it
// runs only with the test folders of tests/isolated.sh.
//
// BM_ThumbnailsOnScreen: a folder of 2,000 pictures zoomed to fit, every one
// on screen, frames drawn until every thumbnail shows. Counters, in MB:
// before_load (the view before any thumbnail loads), shown (every thumbnail
// on screen), textures (the bytes of their textures, as the GL driver keeps
// them), baseline (the same view with every texture freed again), target
// (baseline + 2 × textures + 16), and vm_rss beside shown.
//
// BM_ZoomedView: a folder of 10,000 pictures zoomed so that about 100 show,
// frames drawn until they show and then a few more, in which the trim runs.
// Counters: before_load, shown (after those frames), textures, baseline,
// max_memory_usage (the setting) and the pictures drawn.
//
// The folders hold hard links to a few photograph-like pictures of 12
// megapixels: few digests to read and cache entries to write, but every
// picture of the view loads textures of its own, of a photograph's size.
//
// LUMISTO_BENCH_SIZE=full: those sizes; otherwise 40 and 200 pictures of
// 640 × 480. Needs an X display; without one nothing is registered.

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "FloorReference.h"
#include "LibraryBenchSupport.h"
#include "PhotoLike.h"
#include "images/Image.h"
#include "images/TextureTile.h"
#include "platform/ProcessMemory.h"
#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/SdlVideo.h"
#include "util/TextConversion.h"

namespace {

constexpr int kWindowSide = 1024;  // square: a view zoomed to fit fills it
constexpr double kMegabyte = 1 << 20;

// What the child hands back through its pipe.
struct ViewFigures {
  double beforeLoad = 0, shown = 0, textures = 0, baseline = 0, vmRss = 0;
  int pictures = 0, drawn = 0;
  char error[160] = "";
};

double MegabytesHeld() { return static_cast<double>(PrivateResidentMemory()) / kMegabyte; }

double VmRssMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;  // the line gives kB
  return 0;
}

// Every level of the texture, at the bits per texel the driver chose.
double TextureBytes(GLuint texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  double bytes = 0;
  for (int level = 0;; ++level) {
    GLint width = 0, height = 0, bits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
    if (width == 0 || height == 0) return bytes;
    for (GLenum size : {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE,
                        GL_TEXTURE_LUMINANCE_SIZE, GL_TEXTURE_INTENSITY_SIZE}) {
      GLint componentBits = 0;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, level, size, &componentBits);
      bits += componentBits;
    }
    bytes += static_cast<double>(width) * height * bits / 8;
  }
}

// A folder of `count` hard links to a few pictures of their own.
struct LinkedFolder {
  explicit LinkedFolder(int count) {
    const int distinct = BenchSize(20, 4), width = BenchSize(4000, 640), height = BenchSize(3000, 480);
    ForEachOnThreads(distinct, std::max(1u, std::thread::hardware_concurrency()), [&](size_t i) {
      WritePhotoLikeJpeg(originals.File("original" + std::to_string(i) + ".jpg"), i, width - static_cast<int>(i), height, false);
    });
    for (int i = 0; i < count; ++i) {
      const std::string original = originals.File("original" + std::to_string(i % distinct) + ".jpg");
      const std::string name = pictures.File("picture" + std::to_string(100000 + i) + ".jpg");
      if (link(original.c_str(), name.c_str()) != 0) throw std::runtime_error("cannot link " + name);
    }
  }

  BenchFolder originals;
  BenchFolder pictures;
};

// One frame; the pictures it drew with their textures.
int DrawFrame(Browser& browser) {
  const uint32_t start = SDL_GetTicks();
  browser.Render(true, true, false);
  int drawn = 0;
  for (const Image* picture : browser.images) drawn += picture->hasTextures && picture->lastDrawn >= start;
  return drawn;
}

// The folder opened, zoomed in by `zoom` from the fit, drawn until idle and
// then `extraFrames` more (each frame ends with the trim); then every texture
// freed.
ViewFigures MeasureView(int count, float zoom, int extraFrames) {
  ViewFigures figures;
  figures.pictures = count;
  UseMmapForLargeAllocations();  // as the program does when it starts
  if (!StartSdlVideo()) {
    std::snprintf(figures.error, sizeof figures.error, "%s", SDL_GetError());
    return figures;
  }
  const LinkedFolder folder(count);
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  Browser browser(kWindowSide, kWindowSide);
  if (browser.Failed()) {
    std::snprintf(figures.error, sizeof figures.error, "the main screen cannot be made");
    return figures;
  }
  browser.LoadDirectory(Utf8ToUtf16(folder.pictures.File("")), false);
  browser.canvas.canvasZoom.target = browser.canvas.canvasZoom.current = browser.canvas.canvasZoom.target * zoom;
  figures.beforeLoad = MegabytesHeld();
  // Until the view asks for no more frames: every picture on screen loaded
  // and still.
  for (int frame = 0; frame < 20 * count + 100; ++frame) {
    DrawFrame(browser);
    if (!(browser.canvas.redrawFlags & RedrawFrame)) break;
  }
  for (int frame = 0; frame < extraFrames; ++frame) figures.drawn = DrawFrame(browser);
  figures.shown = MegabytesHeld();
  figures.vmRss = VmRssMegabytes();
  for (const Image* picture : browser.images)
    for (const auto& tile : picture->tiles)
      if (tile->texture != 0) figures.textures += TextureBytes(tile->texture) / kMegabyte;
  for (Image* picture : browser.images) picture->Unload();
  ReturnFreedHeapMemory();
  figures.baseline = MegabytesHeld();
  return figures;
}

// Runs the measure in a child process and hands its figures to the state.
template <typename Measure>
bool InChild(benchmark::State& state, Measure measure, ViewFigures* figures) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    state.SkipWithError("no pipe");
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    ViewFigures result;
    try {
      result = measure();
    } catch (const std::exception& e) {
      std::snprintf(result.error, sizeof result.error, "%s", e.what());
    }
    const bool written = write(pipeEnds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  const bool read = child > 0 && ::read(pipeEnds[0], figures, sizeof *figures) == static_cast<ssize_t>(sizeof *figures);
  close(pipeEnds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    state.SkipWithError("the measuring process failed");
    return false;
  }
  if (figures->error[0] != '\0') {
    state.SkipWithError(figures->error);
    return false;
  }
  return true;
}

// The view of state.range(0) pictures measured in a child, zoomed in by
// `zoom` from the fit; false when it could not be measured.
bool MeasureInChild(benchmark::State& state, float zoom, ViewFigures* figures) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state)
    if (!InChild(state, [count, zoom] { return MeasureView(count, zoom, 5); }, figures)) return false;
  state.counters["pictures"] = figures->pictures;
  state.counters["drawn"] = figures->drawn;
  state.counters["before_load_MB"] = figures->beforeLoad;
  state.counters["shown_MB"] = figures->shown;
  state.counters["vm_rss_MB"] = figures->vmRss;
  state.counters["textures_MB"] = figures->textures;
  state.counters["baseline_MB"] = figures->baseline;
  return true;
}

void BM_ThumbnailsOnScreen(benchmark::State& state) {
  ViewFigures figures;
  if (MeasureInChild(state, 1, &figures))
    state.counters["target_MB"] = figures.baseline + 2 * figures.textures + 16;
}

void BM_ZoomedView(benchmark::State& state) {
  ViewFigures figures;
  if (MeasureInChild(state, std::sqrt(static_cast<float>(state.range(0)) / 100), &figures))
    state.counters["max_memory_usage_MB"] = g_settings.GetInt(MaxMemoryUsage);
}

const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  benchmark::RegisterBenchmark("BM_ThumbnailsOnScreen", BM_ThumbnailsOnScreen)
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->Arg(BenchSize(2000, 40));
  benchmark::RegisterBenchmark("BM_ZoomedView", BM_ZoomedView)
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->Arg(BenchSize(10000, 200));
  return true;
}();

}  // namespace

// The frames a folder view takes until every thumbnail shows, once its
// thumbnails are in the cache: the folder is opened, every picture loaded
// (which writes the cache), then the folder is opened again and frames are
// drawn until every picture has its textures. Beside it, in the same run, the
// reference does the same work bare for the same number of frames: each frame
// reads, decodes (libjpeg-turbo) and uploads as many of the same cache
// entries as the program loads in a frame (ImageLoadChunk), then draws the
// quads of the thumbnails. The counters give the frames counted, the frames
// that ImageLoadChunk pictures a frame would take, both times and their ratio.
//
// LUMISTO_BENCH_SIZE=full: 1,000 pictures; otherwise 24. Needs an X display,
// and runs only with the test folders of tests/isolated.sh, since the main
// screen opens the library and settings of HOME.

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "LibjpegReference.h"
#include "LibraryBenchSupport.h"
#include "PhotoLike.h"
#include "ThumbnailCanvas.h"
#include "images/Image.h"
#include "images/TextureTile.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/SdlVideo.h"
#include "util/TextConversion.h"

namespace {

constexpr int kWindowWidth = 1024, kWindowHeight = 1024;
// The pictures are 351 to 400 pixels wide and 281 to 300 high: their cache
// entries, decoded at a half, are 176 to 200 by 141 to 150, and the program
// lays each out in one 256 × 256 texture.
constexpr int kEntryTexture = 256;

bool AllShown(const Browser& browser) {
  return std::all_of(browser.images.begin(), browser.images.end(),
                     [](const Image* picture) { return picture->hasTextures && !picture->loading; });
}

// Frames until every picture shows, at most `limit`; their count.
int FramesUntilShown(Browser& browser, int limit) {
  int frames = 0;
  while (!AllShown(browser) && frames < limit) {
    browser.Render(true, true, false);
    ++frames;
  }
  return frames;
}

// The reference for `frames` frames: the entries loaded `chunk` a frame (the
// rest in the last frame), each frame then drawing the quads of every
// thumbnail, and a placeholder for each picture not loaded yet.
void LoadAndDrawBare(ThumbnailCanvas& canvas, const std::vector<std::string>& entries, int frames, int chunk) {
  std::vector<unsigned char> pixels(kEntryTexture * kEntryTexture * 3);
  size_t next = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const size_t end = frame + 1 == frames ? entries.size() : std::min(entries.size(), next + chunk);
    for (; next < end; ++next) {
      DecodeWithLibjpeg(entries[next], pixels.data(), kEntryTexture);
      std::unique_ptr<TextureTile>& tile = canvas.pictures[next]->tiles[0];
      tile = std::make_unique<TextureTile>(tile->level, tile->x, tile->y, tile->width, tile->height, kEntryTexture,
                                           kEntryTexture, UploadThumbnailTexture(pixels.data(), kEntryTexture));
    }
    canvas.DrawBare(next);
  }
}

void BM_WarmFolderFrames(benchmark::State& state) {
  if (!StartSdlVideo()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const int count = static_cast<int>(state.range(0));
  BenchFolder pictures;
  for (int i = 0; i < count; ++i)
    WritePhotoLikeJpeg(pictures.File("picture" + std::to_string(i) + ".jpg"), i, 400 - i % 50, 300 - i / 50 % 20, false);
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  Browser browser(kWindowWidth, kWindowHeight);
  if (browser.Failed()) {
    state.SkipWithError("the main screen cannot be made");
    return;
  }
  const std::u16string folder = Utf8ToUtf16(pictures.File(""));
  const int limit = 20 * count + 100;
  browser.LoadDirectory(folder, false);
  FramesUntilShown(browser, limit);  // cold: decodes and writes the cache
  std::vector<std::string> entries;
  for (const Image* picture : browser.images) entries.push_back(Utf16ToUtf8(Image::ThumbCachePath(picture->id)));
  // The bare thumbnails lie where the view shows its pictures, at its zoom.
  ThumbnailCanvas bare(count, kWindowWidth, kWindowHeight, false);
  bare.zoom = browser.canvas.canvasZoom.current;
  for (int i = 0; i < count; ++i) {
    const Image& picture = *browser.images[i];
    bare.places[i] = {browser.canvas.camera.currentX + picture.drawPosition.x,
                      browser.canvas.camera.currentY + picture.drawPosition.y};
  }
  const int chunk = std::max(1, g_runtime.ImageLoadChunk);
  using Clock = std::chrono::steady_clock;
  double shownSeconds = 0, bareSeconds = 0;
  int frames = 0;
  for (auto _ : state) {
    browser.LoadDirectory(folder, false);
    const auto start = Clock::now();
    frames = FramesUntilShown(browser, limit);
    const double a = std::chrono::duration<double>(Clock::now() - start).count();
    // The view freed its textures as the folder opened again, before its
    // timing: the bare thumbnails free theirs before theirs.
    for (std::unique_ptr<Image>& picture : bare.pictures) {
      GLuint& texture = picture->tiles[0]->texture;
      glDeleteTextures(1, &texture);
      texture = 0;
    }
    const auto bareStart = Clock::now();
    LoadAndDrawBare(bare, entries, frames, chunk);
    const double b = std::chrono::duration<double>(Clock::now() - bareStart).count();
    state.SetIterationTime(a);
    shownSeconds += a;
    bareSeconds += b;
  }
  if (!AllShown(browser)) state.SkipWithError("some thumbnails never showed");
  const double rounds = static_cast<double>(state.iterations());
  state.counters["frames"] = frames;
  state.counters["chunk_frames"] = (count + chunk - 1) / chunk;
  state.counters["shown_ms"] = shownSeconds / rounds * 1e3;
  state.counters["bare_ms"] = bareSeconds / rounds * 1e3;
  state.counters["ratio"] = shownSeconds / bareSeconds;
}

// A fixed count of rounds, so that both sides of each pair ran as often and
// the pairs mean something on a shared machine.
const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  benchmark::RegisterBenchmark("BM_WarmFolderFrames", BM_WarmFolderFrames)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20)
      ->Arg(BenchSize(1000, 24));
  return true;
}();

}  // namespace

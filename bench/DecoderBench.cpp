// Decoding speed of the picture decoders beside the libraries' own tools on
// the same files in the same run: JPEGLoader at eighth scale (what thumbnails
// use) beside libjpeg-turbo's djpeg -scale 1/8 and beside a bare libjpeg loop;
// PNGLoader beside a bare libpng read loop.
//
// LUMISTO_BENCH_SIZE=full: a 12-megapixel baseline JPEG (4000×3000) and a PNG
// of the same size; otherwise small smoke sizes.

#include <benchmark/benchmark.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LibjpegReference.h"
#include "images/Loader.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"

extern char** environ;

namespace {

struct BenchFiles {
  TestFolder folder;
  std::string jpeg;
  std::string png;

  BenchFiles() {
    const char* size = std::getenv("LUMISTO_BENCH_SIZE");
    const bool full = size && std::strcmp(size, "full") == 0;
    jpeg = folder.File("picture.jpg");
    png = folder.File("picture.png");
    WriteJpeg(jpeg, JpegFixture(full ? 4000 : 640, full ? 3000 : 480, 3));
    WritePng(png, PngFixture(full ? 4000 : 320, full ? 3000 : 240));
  }
};

const BenchFiles& Files() {
  static const BenchFiles files;
  return files;
}

void ReadEveryRow(Loader& loader) {
  std::vector<unsigned char> row(static_cast<size_t>(loader.GetWidth() * loader.GetComponents()));
  while (loader.GetCurrentRow() < loader.GetHeight() && loader.ReadRow(row.data())) {
    benchmark::DoNotOptimize(row.data());
  }
  loader.Close();
}

void BM_JPEGLoaderEighthScale(benchmark::State& state) {
  const std::u16string path = Utf8ToUtf16(Files().jpeg);
  for (auto _ : state) {
    std::unique_ptr<Loader> loader = CreateLoader(path, 8, true);
    ReadEveryRow(*loader);
  }
}
BENCHMARK(BM_JPEGLoaderEighthScale)->UseRealTime()->Unit(benchmark::kMillisecond);

// The reference the loader is measured against: libjpeg-turbo's own decoder
// program, its output thrown away.
void BM_DjpegEighthScale(benchmark::State& state) {
  std::string path = Files().jpeg;
  std::string program = "djpeg", scale = "-scale", ratio = "1/8", outfile = "-outfile", devnull = "/dev/null";
  char* argv[] = {program.data(), scale.data(), ratio.data(), outfile.data(), devnull.data(), path.data(), nullptr};
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawnp(&pid, "djpeg", nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot run djpeg");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("djpeg failed");
      return;
    }
  }
}
BENCHMARK(BM_DjpegEighthScale)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same decode with libjpeg called directly: what the loader adds on top.
void BM_LibjpegEighthScale(benchmark::State& state) {
  for (auto _ : state) DecodeWithLibjpeg(Files().jpeg, 8);
}
BENCHMARK(BM_LibjpegEighthScale)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PNGLoader(benchmark::State& state) {
  const std::u16string path = Utf8ToUtf16(Files().png);
  for (auto _ : state) {
    std::unique_ptr<Loader> loader = CreateLoader(path, 1, false);
    ReadEveryRow(*loader);
  }
}
BENCHMARK(BM_PNGLoader)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LibpngReadLoop(benchmark::State& state) {
  for (auto _ : state) {
    FILE* file = std::fopen(Files().png.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_read_info(png, info);
    png_read_update_info(png, info);
    std::vector<unsigned char> row(png_get_rowbytes(png, info));
    const png_uint_32 height = png_get_image_height(png, info);
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, row.data(), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
  }
}
BENCHMARK(BM_LibpngReadLoop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

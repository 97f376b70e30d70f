// The helper of scripts/bench-folder, built with the project:
//
//   bench_folder_tool pictures <folder> <count> <width> <height>
//       writes <count> photograph-like JPEGs of their own content at quality
//       90, every fourth progressive, on every core
//   bench_folder_tool floor <threads> <file>...
//       the floor of opening those files: each read once, its MD5 and its
//       decode at an eighth, the files spread over <threads> threads
//   bench_folder_tool readers <count>
//       prints the threads a folder load reads the digests of <count> new
//       files on
//   bench_folder_tool decoders
//       prints the threads the program decodes thumbnails on, with the
//       settings of HOME
//   bench_folder_tool settings
//       stores the settings of a user who has seen the welcome message, in
//       the settings of HOME

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FloorReference.h"
#include "PhotoLike.h"
#include "database/DigestPrefetch.h"
#include "images/DecodeWorkers.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/Browser.h"

namespace {

int Pictures(const std::string& folder, int count, int width, int height) {
  if (count <= 0 || width < 64 || height < 64) throw std::runtime_error("pictures: a count and a size of 64 or more");
  ForEachOnThreads(static_cast<size_t>(count), std::max(1u, std::thread::hardware_concurrency()), [&](size_t i) {
    const std::string path = folder + "/picture_" + std::to_string(1000 + i) + ".jpg";
    WritePhotoLikeJpeg(path, i, width, height, i % 4 == 3);
  });
  return 0;
}

int Floor(int threads, const std::vector<std::string>& files) {
  if (threads <= 0) throw std::runtime_error("floor: a count of threads");
  ForEachOnThreads(files.size(), static_cast<unsigned>(threads), [&](size_t i) { FloorWork(files[i]); });
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: bench_folder_tool pictures <folder> <count> <width> <height>\n"
               "       bench_folder_tool floor <threads> <file>...\n"
               "       bench_folder_tool readers <count>\n"
               "       bench_folder_tool decoders\n"
               "       bench_folder_tool settings\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "pictures" && argc == 6)
      return Pictures(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (command == "floor" && argc >= 3) return Floor(std::atoi(argv[2]), std::vector<std::string>(argv + 3, argv + argc));
    if (command == "readers" && argc == 3) {
      std::printf("%zu\n", DigestPrefetch::ThreadsFor(static_cast<size_t>(std::max(0, std::atoi(argv[2])))));
      return 0;
    }
    if (command == "decoders" && argc == 2) {
      ApplyRuntimeValues();
      std::printf("%d\n", DecodeWorkerCount());
      return 0;
    }
    if (command == "settings" && argc == 2) {
      g_settings.SetInt(WelcomeMessage, kBuildNumber);
      g_settings.Save();
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_folder_tool: %s\n", e.what());
    return 1;
  }
  return Usage();
}

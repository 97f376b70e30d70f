// Move files (Browser::RenameFiles with move set) of the selected pictures to
// a folder on another file system, beside the bare loop of the same work: each
// file read and written with a 1 MiB buffer, the new file and the target
// folder synced, the source unlinked. Each iteration moves the same pictures
// once each way round, A B A B; between the two the targets are removed and
// the sources put back (hard links kept aside) outside the timed region. The
// counters give both means and their ratio.
//
// LUMISTO_BENCH_SIZE=full: 200 pictures of 4 MiB; otherwise 4 of 256 KiB. The
// other file system is /dev/shm, or a tmpfs mounted for the run (root only);
// without either the benchmark says why and skips. Needs an X display, and
// runs only with the test folders of tests/isolated.sh, since the main screen
// opens the library and settings of HOME.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "LibraryBenchSupport.h"
#include "images/Image.h"
#include "platform/DescriptorIo.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/OtherFileSystemFolder.h"
#include "support/SdlVideo.h"
#include "util/TextConversion.h"

namespace {

int PictureCount() { return BenchSize(200, 4); }
int PictureBytes() { return BenchSize(4 << 20, 256 << 10); }

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// What moving one file to another file system amounts to, written straight out.
bool BareMove(const std::string& from, const std::string& folder, char* buffer, size_t size) {
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(PathJoin(folder, NameOf(from)).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = in >= 0 && out >= 0;
  for (ssize_t n; ok && (n = read(in, buffer, size)) > 0;) ok = WriteAll(out, buffer, static_cast<size_t>(n));
  ok = ok && fsync(out) == 0;
  if (in >= 0) close(in);
  if (out >= 0 && close(out) != 0) ok = false;
  SyncFolder(folder);
  return ok && unlink(from.c_str()) == 0;
}

// The pictures, each with a second name in a folder aside, so that a moved
// picture is put back at once and stays in the page cache.
struct MovedPictures {
  BenchFolder source;
  std::vector<std::string> paths = WritePictureLikeFiles(source, "p", ".jpg", PictureCount(), PictureBytes());
  std::string aside = source.File("aside");

  bool Prepare() {
    if (mkdir(aside.c_str(), 0755) != 0) return false;
    for (const std::string& path : paths)
      if (link(path.c_str(), PathJoin(aside, NameOf(path)).c_str()) != 0) return false;
    return true;
  }
  // Removes the moved copies and puts every source back; false when a
  // picture did not arrive whole.
  bool PutBack(const std::string& target) {
    bool whole = true;
    for (const std::string& path : paths) {
      const std::string moved = PathJoin(target, NameOf(path));
      struct stat st;
      whole = whole && stat(moved.c_str(), &st) == 0 && st.st_size == PictureBytes() && access(path.c_str(), F_OK) != 0;
      unlink(moved.c_str());
      if (access(path.c_str(), F_OK) != 0) link(PathJoin(aside, NameOf(path)).c_str(), path.c_str());
    }
    return whole;
  }
};

void BM_MoveFilesAcrossFileSystems(benchmark::State& state) {
  MovedPictures pictures;
  OtherFileSystemFolder target(pictures.source.File(""));
  if (!target.Ready()) {
    state.SkipWithError(target.WhyNot().c_str());
    return;
  }
  if (!pictures.Prepare() || !StartSdlVideo()) {
    state.SkipWithError("the pictures or the window cannot be made");
    return;
  }
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  Browser browser(640, 480);
  if (browser.Failed()) {
    state.SkipWithError("the main screen cannot be made");
    return;
  }
  std::vector<std::unique_ptr<Image>> view;
  for (const std::string& path : pictures.paths) {
    view.push_back(std::make_unique<Image>(Image::Detached{}, Utf8ToUtf16(path), 0, false, false, false, u""));
    view.back()->selected = true;
    // As in a view the program has loaded, the library knows the pictures
    // before the command: their digests are not part of the move.
    view.back()->GetId();
    browser.images.push_back(view.back().get());
  }
  const std::u16string folder = Utf8ToUtf16(target.Path());
  std::unique_ptr<char[]> buffer(new char[1 << 20]);
  PairedTimes times;
  bool whole = true;
  for (auto _ : state) {
    const double a = Seconds([&] { browser.RenameFiles(folder, true); });
    // The pictures follow their files: they are pointed back at the sources.
    for (size_t i = 0; i < view.size(); ++i) view[i]->sourcePath = view[i]->path = Utf8ToUtf16(pictures.paths[i]);
    whole = pictures.PutBack(target.Path()) && whole;
    const double b = Seconds([&] {
      for (const std::string& path : pictures.paths) whole = BareMove(path, target.Path(), buffer.get(), 1 << 20) && whole;
    });
    whole = pictures.PutBack(target.Path()) && whole;
    times.Add(state, a, b);
  }
  // The main screen must not delete the view's pictures.
  browser.images.clear();
  if (!whole) state.SkipWithError("a picture did not arrive whole");
  times.Report(state, "move_ms", "bare_ms");
}

const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  benchmark::RegisterBenchmark("BM_MoveFilesAcrossFileSystems", BM_MoveFilesAcrossFileSystems)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(BenchSize(6, 2));
  return true;
}();

}  // namespace

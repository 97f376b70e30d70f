// The tag list of a large view: Browser::BuildTagList refreshing the open list
// in place over 10,000 pictures carrying 5,000 distinct tags (five each; a few
// tags common, most rare), beside the bare work of the same list: the names
// counted with one hash map, sorted by count, the same rows added to a fresh
// ListView, the library's three lists copied as the program serves them. Each
// iteration runs one of each, A B A B; the counters give both means and their
// ratio. A second benchmark times one click on a picture with the list open,
// which selects it and rebuilds the list.
//
// LUMISTO_BENCH_SIZE=full: 10,000 pictures and 5,000 tags; otherwise 500 and
// 250. Needs an X display, and runs only with the test folders of
// tests/isolated.sh, since the main screen opens the library and settings of
// HOME.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "LibraryBenchSupport.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "platform/WideText.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/SdlVideo.h"
#include "util/PseudoRandom.h"
#include "util/TextConversion.h"
#include "widgets/ListView.h"

namespace {

constexpr int kWindowWidth = 1024, kWindowHeight = 768;
constexpr int kTagsPerPicture = 5;

int PictureCount() { return BenchSize(10000, 500); }
int DistinctTags() { return BenchSize(5000, 250); }

const char* const kWords[] = {"beach", "harbour", "sunset", "mountain", "forest", "city", "family", "garden",
                              "winter", "river", "market", "castle", "bridge", "festival", "night", "snow"};

std::u16string TagName(int t) {
  return Utf8ToUtf16(std::string(kWords[t % 16]) + " " + std::to_string(t));
}

// Pictures outside the library with their tags known, in name order as the
// library gives them. Picture i carries tag i (mod the tag count), so every
// tag is used, and four more drawn mostly from the first tags; one in fifty is
// selected. The first two sit apart at the screen's centre and left, the rest
// in a grid beyond them.
std::vector<std::unique_ptr<Image>> TaggedView() {
  PseudoRandom random(7);
  std::vector<std::unique_ptr<Image>> view;
  for (int i = 0; i < PictureCount(); ++i) {
    auto image = std::make_unique<Image>(Image::Detached{}, u"/pictures/p" + WideNumber(i) + u".jpg", 0, false,
                                         false, false, u"");
    std::vector<std::u16string> names = {TagName(i % DistinctTags())};
    while (static_cast<int>(names.size()) < kTagsPerPicture) {
      const int drawn = random.Next() % DistinctTags();
      const std::u16string name = TagName(drawn % (1 + random.Next() % DistinctTags()));
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    image->tags = names;
    image->tagsCached = true;
    image->selected = i % 50 == 3;
    const float x = i < 2 ? -200.0f * i : 400.0f + 120.0f * (i % 100);
    const float y = i < 2 ? 0.0f : 120.0f * (i / 100);
    image->position = image->drawPosition = image->home = CanvasPoint{x, y};
    view.push_back(std::move(image));
  }
  return view;
}

// What BuildTagList amounts to, written straight out.
std::unique_ptr<ListView> BareTagList(const std::vector<Image*>& images) {
  std::unordered_map<std::u16string, size_t> index;
  std::vector<TagCount> counts;
  for (Image* image : images) {
    for (const std::u16string& name : image->tags) {
      auto [found, added] = index.emplace(name, counts.size());
      if (added) {
        counts.push_back({1, name, image->selected});
      } else {
        ++counts[found->second].count;
        counts[found->second].selected |= image->selected;
      }
    }
  }
  std::stable_sort(counts.begin(), counts.end(), [](const TagCount& a, const TagCount& b) { return a.count > b.count; });
  auto list = std::make_unique<ListView>(u"Tags", kWindowWidth, kWindowHeight, ListRight);
  list->AddSeparator(u"View");
  for (size_t j = 0; j < counts.size(); ++j)
    list->AddTagRow(0x30000 + static_cast<int>(j), counts[j].name, counts[j].name + u" (" + WideNumber(counts[j].count) + u")");
  list->AddSeparator(u"Image");
  for (size_t k = 0; k < counts.size(); ++k)
    if (counts[k].selected) list->AddTagRow(static_cast<int>(k), counts[k].name, u"");
  const std::vector<std::u16string> used = TheDB.GetConnectedTags(), recent = TheDB.GetRecentTags();
  const std::vector<TagCount> popular = TheDB.GetTopTags();
  list->AddSeparator(u"Used");
  for (size_t l = 0; l < used.size(); ++l) list->AddTagRow(0x10000 + static_cast<int>(l), used[l], u"");
  list->AddSeparator(u"Recent");
  for (size_t m = 0; m < recent.size(); ++m) list->AddTagRow(0x40000 + static_cast<int>(m), recent[m], u"");
  list->AddSeparator(u"Popular");
  for (size_t n = 0; n < popular.size(); ++n)
    list->AddTagRow(0x20000 + static_cast<int>(n), popular[n].name,
                    popular[n].name + u" (" + WideNumber(popular[n].count) + u")");
  list->slideIn.target = list->slideIn.current = 1;
  return list;
}

// A main screen showing the view with the tag list open, the library's three
// lists filled (and so read once, as in a run) from tagged files in a folder.
struct TagListScreen {
  std::unique_ptr<Browser> browser;
  std::vector<std::unique_ptr<Image>> view = TaggedView();

  bool Open(benchmark::State& state) {
    if (!StartSdlVideo()) {
      state.SkipWithError(SDL_GetError());
      return false;
    }
    g_settings.SetInt(WelcomeMessage, kBuildNumber);
    browser = std::make_unique<Browser>(kWindowWidth, kWindowHeight);
    if (browser->Failed()) {
      state.SkipWithError("the main screen cannot be made");
      return false;
    }
    const int folder = TheDB.GetPathId(u"/pictures", false, false);
    for (int file = 1; file <= 60; ++file) {
      TheDB.Exec("insert or ignore into link_file_path (name,file,path) values ('p%d.jpg',%d,%d)", file, file,
                 folder);
      TheDB.AddTags(file, {TagName(file % 20), TagName(file % 7)});
    }
    for (auto& image : view) browser->images.push_back(image.get());
    browser->BuildTagList(false);
    return true;
  }
  ~TagListScreen() {
    // The view owns the pictures.
    if (browser) browser->images.clear();
  }
};

void BM_BuildTagList(benchmark::State& state) {
  TagListScreen screen;
  if (!screen.Open(state)) return;
  Browser& browser = *screen.browser;
  std::unique_ptr<ListView> bare = BareTagList(browser.images);
  double built = 0, direct = 0;
  for (auto _ : state) {
    const double a = Seconds([&] { browser.BuildTagList(true); });
    const double b = Seconds([&] { bare = BareTagList(browser.images); });
    state.SetIterationTime(a);
    built += a;
    direct += b;
  }
  if (bare->RowCount() != browser.rightList->RowCount()) state.SkipWithError("the two lists differ");
  const double n = static_cast<double>(state.iterations());
  state.counters["build_ms"] = built / n * 1e3;
  state.counters["bare_ms"] = direct / n * 1e3;
  state.counters["ratio"] = built / direct;
  state.counters["rows"] = browser.rightList->RowCount();
}

// A press and release on a picture, the two pictures at the centre and at
// its left in turn: the press selects it and rebuilds the open list.
void BM_CanvasClickWithTagList(benchmark::State& state) {
  TagListScreen screen;
  if (!screen.Open(state)) return;
  Browser& browser = *screen.browser;
  int turn = 0;
  for (auto _ : state) {
    const float x = kWindowWidth / 2 - 200.0f * (turn++ % 2);
    const double seconds = Seconds([&] {
      browser.LeftButtonDown(x, kWindowHeight / 2, false, false);
      browser.EndDrag();
    });
    state.SetIterationTime(seconds);
  }
  if (!browser.images[0]->selected && !browser.images[1]->selected) state.SkipWithError("no picture was hit");
}

const bool registered = [] {
  if (!std::getenv("DISPLAY") || !std::getenv("LUMISTO_TEST_WORK")) return false;
  benchmark::RegisterBenchmark("BM_BuildTagList", BM_BuildTagList)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20);
  benchmark::RegisterBenchmark("BM_CanvasClickWithTagList", BM_CanvasClickWithTagList)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20);
  return true;
}();

}  // namespace

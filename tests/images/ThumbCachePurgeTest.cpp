#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "images/ThumbCache.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "runtime/RuntimeValues.h"
#include "support/TestFolder.h"
#include "util/ProgramFolders.h"
#include "util/TextConversion.h"

namespace {

// A cache folder whose entries were last written i seconds after a fixed
// moment long ago, i being their position in `names`.
void MakeEntries(const TestFolder& folder, const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size(); ++i) {
    folder.Write(names[i], "x");
    SetModifiedTime(folder.File(names[i]), 1000000000 + static_cast<int64_t>(i));
  }
}

std::vector<std::string> Remaining(const TestFolder& folder) {
  std::vector<std::string> names = ListFolder(folder.Path(), "*");
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// The trim keeps the newest `keep` entries whatever the order of their names.
TEST(PurgeThumbCacheFolder, TrimKeepsTheNewestEntries) {
  const std::vector<std::string> byAge = {"00000005.jpg", "00000002.jpg", "00000009.jpg", "00000001.jpg",
                                          "00000003.jpg"};
  struct Case {
    int keep;
    std::vector<std::string> left;
  } cases[] = {
      {3, {"00000001.jpg", "00000003.jpg", "00000009.jpg"}},
      {5, {"00000001.jpg", "00000002.jpg", "00000003.jpg", "00000005.jpg", "00000009.jpg"}},
      {6, {"00000001.jpg", "00000002.jpg", "00000003.jpg", "00000005.jpg", "00000009.jpg"}},
      {0, {}},
      {-4, {}},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    MakeEntries(folder, byAge);
    PurgeThumbCacheFolder(folder.Path(), false, c.keep);
    EXPECT_EQ(Remaining(folder), c.left) << "keep " << c.keep;
  }
}

// Only "*.jpg" files are entries: sub-folders are neither counted nor deleted,
// other files are left alone, fresh temporaries (a writer may still be busy
// with them) stay, and temporaries untouched for an hour go.
TEST(PurgeThumbCacheFolder, TouchesOnlyEntriesAndStaleTemporaries) {
  for (bool all : {false, true}) {
    TestFolder folder;
    MakeEntries(folder, {"00000001.jpg", "00000002.jpg", "00000003.JPG"});
    mkdir(folder.File("sub.jpg").c_str(), 0755);
    folder.Write("notes.txt", "x");
    folder.Write("00000004.jpg.Ab3dEf.tmp", "fresh");
    folder.Write("00000005.jpg.zz9Y8x.tmp", "stale");
    SetModifiedTime(folder.File("00000005.jpg.zz9Y8x.tmp"), static_cast<int64_t>(std::time(nullptr)) - 3601);
    PurgeThumbCacheFolder(folder.Path(), all, 2);
    std::vector<std::string> expected = {"00000004.jpg.Ab3dEf.tmp", "notes.txt", "sub.jpg"};
    if (!all) expected = {"00000002.jpg", "00000003.JPG", "00000004.jpg.Ab3dEf.tmp", "notes.txt", "sub.jpg"};
    EXPECT_EQ(Remaining(folder), expected) << (all ? "clear" : "trim");
  }
}

TEST(PurgeThumbCacheFolder, AMissingFolderIsNothingToDo) {
  TestFolder folder;
  PurgeThumbCacheFolder(folder.File("missing"), true, 0);
  PurgeThumbCacheFolder(folder.File("missing"), false, 0);
  EXPECT_TRUE(Remaining(folder).empty());
}

// The exit trim and "-clearcache" work on the default cache folder even when
// ThumbCacheLocation sends entries elsewhere.
TEST(PurgeThumbCache, TrimAndClearWorkOnTheDefaultFolder) {
  GetApplicationDataPath(u"");
  const std::string cache = Utf16ToUtf8(GetThumbCachePath(u""));
  TestFolder elsewhere;
  g_runtime.ThumbCachePath = Utf8ToUtf16(elsewhere.Path());
  elsewhere.Write("00000001.jpg", "x");
  const std::vector<std::string> names = {"00000003.jpg", "00000001.jpg", "00000002.jpg"};
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string path = PathJoin(cache, names[i]);
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    SetModifiedTime(path, 1000000000 + static_cast<int64_t>(i));
  }
  g_runtime.ThumbCacheSize = 2;
  TrimThumbCache();
  std::vector<std::string> left = ListFolder(cache, "*");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"00000001.jpg", "00000002.jpg"}));
  ClearThumbCache();
  EXPECT_TRUE(ListFolder(cache, "*").empty());
  EXPECT_EQ(ListFolder(elsewhere.Path(), "*").size(), 1u);
  g_runtime = RuntimeValues();
}

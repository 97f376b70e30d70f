#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "DecodeHelpers.h"
#include "images/JPEGLoader.h"
#include "images/ThumbCache.h"
#include "images/ThumbCacheItem.h"
#include "platform/FileSystem.h"
#include "runtime/RuntimeValues.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

std::vector<std::string> FolderContents(const TestFolder& folder) {
  std::vector<std::string> names = ListFolder(folder.Path(), "*");
  std::sort(names.begin(), names.end());
  return names;
}

std::string ConstructionFailure(const std::string& path, int width, int height, int components) {
  try {
    ThumbCacheItem item(Utf8ToUtf16(path), width, height, components);
  } catch (const CWarningExp& e) {
    return e.Message();
  }
  return "no failure";
}

// Whether the JPEG file is baseline: its frame marker is SOF0.
bool IsBaseline(const std::string& bytes) {
  return bytes.find("\xFF\xC0") != std::string::npos && bytes.find("\xFF\xC2") == std::string::npos;
}

}  // namespace

TEST(ThumbCacheEntryName, IsTheFileIdInEightLowerCaseHexDigits) {
  EXPECT_EQ(ThumbCacheEntryName(1), u"00000001.jpg");
  EXPECT_EQ(ThumbCacheEntryName(42), u"0000002a.jpg");
  EXPECT_EQ(ThumbCacheEntryName(0x7ABCDEF0), u"7abcdef0.jpg");
}

// The way picture loading fills the cache: a 1001×751 JPEG decoded for a
// 100×100 thumbnail at 1/4 (an eighth, 125×93 by shifts, would not cover the
// box), every row handed to the writer. The entry has the decoded size,
// 251×188, and reads back as a baseline RGB JPEG.
TEST(ThumbCacheItem, AnEntryHasTheSizeOfTheThumbnailDecode) {
  TestFolder folder;
  const std::string picture = folder.File("picture.jpg");
  WriteJpeg(picture, JpegFixture(1001, 751, 3));
  const std::string entry = folder.File(Utf16ToUtf8(ThumbCacheEntryName(7)));
  {
    JPEGLoader loader(Utf8ToUtf16(picture), 4, true);
    ThumbCacheItem item(Utf8ToUtf16(entry), loader.GetWidth(), loader.GetHeight(), loader.GetComponents());
    std::vector<unsigned char> row(static_cast<size_t>(loader.GetWidth() * loader.GetComponents()));
    while (loader.GetCurrentRow() < loader.GetHeight() && loader.ReadRow(row.data())) {
      ASSERT_TRUE(item.WriteRow(row.data()));
    }
    EXPECT_EQ(item.GetRowsWritten(), 188);
    // Until the writer is done the entry's name shows nothing: the rows went
    // to a temporary that "*.jpg" does not find.
    FileStatus status;
    EXPECT_FALSE(StatPath(entry, &status));
    EXPECT_EQ(FolderContents(folder).size(), 2u);
    EXPECT_EQ(ListFolder(folder.Path(), "*.jpg"), std::vector<std::string>{"picture.jpg"});
  }
  EXPECT_EQ(FolderContents(folder), (std::vector<std::string>{"00000007.jpg", "picture.jpg"}));
  EXPECT_TRUE(IsBaseline(ReadFileBytes(entry)));
  JPEGLoader cached(Utf8ToUtf16(entry), 1, true);
  EXPECT_EQ(cached.GetWidth(), 251);
  EXPECT_EQ(cached.GetHeight(), 188);
  EXPECT_EQ(cached.GetComponents(), 3);
}

TEST(ThumbCacheItem, GreyRowsMakeAGreyscaleEntry) {
  TestFolder folder;
  const std::string entry = folder.File("00000001.jpg");
  {
    ThumbCacheItem item(Utf8ToUtf16(entry), 10, 4, 1);
    std::vector<unsigned char> row(10, 128);
    for (int y = 0; y < 4; ++y) ASSERT_TRUE(item.WriteRow(row.data()));
  }
  JPEGLoader cached(Utf8ToUtf16(entry), 1, true);
  EXPECT_EQ(cached.GetComponents(), 1);
  EXPECT_EQ(cached.GetWidth(), 10);
  EXPECT_EQ(cached.GetHeight(), 4);
}

TEST(ThumbCacheItem, RowsBeyondTheHeightAreRefused) {
  TestFolder folder;
  const std::string entry = folder.File("00000001.jpg");
  ThumbCacheItem item(Utf8ToUtf16(entry), 3, 2, 3);
  std::vector<unsigned char> row(9, 7);
  EXPECT_TRUE(item.WriteRow(row.data()));
  EXPECT_TRUE(item.WriteRow(row.data()));
  EXPECT_FALSE(item.WriteRow(row.data()));
  EXPECT_EQ(item.GetRowsWritten(), 2);
}

// A writer ended early (the picture was unloaded while loading) leaves no
// file behind, neither the entry nor its temporary.
TEST(ThumbCacheItem, AWriterEndedEarlyLeavesNothing) {
  TestFolder folder;
  {
    ThumbCacheItem item(Utf8ToUtf16(folder.File("0000005e.jpg")), 126, 94, 3);
    std::vector<unsigned char> row(126 * 3, 90);
    for (int y = 0; y < 10; ++y) ASSERT_TRUE(item.WriteRow(row.data()));
  }
  EXPECT_TRUE(FolderContents(folder).empty());
}

// A finished entry is an ordinary file, whatever its temporary was made with.
TEST(ThumbCacheItem, AFinishedEntryHasAnOrdinaryFilesMode) {
  struct Case {
    mode_t umask, mode;
  } cases[] = {{022, 0644}, {027, 0640}, {002, 0664}, {077, 0600}};
  for (const Case& c : cases) {
    TestFolder folder;
    const mode_t saved = umask(c.umask);
    const std::string entry = folder.File("00000009.jpg");
    {
      ThumbCacheItem item(Utf8ToUtf16(entry), 8, 2, 1);
      std::vector<unsigned char> row(8, 128);
      for (int y = 0; y < 2; ++y) item.WriteRow(row.data());
    }
    umask(saved);
    struct stat st {};
    ASSERT_EQ(stat(entry.c_str(), &st), 0) << std::oct << c.umask;
    EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << c.umask;
    EXPECT_EQ(FolderContents(folder), std::vector<std::string>{"00000009.jpg"});
  }
}

TEST(ThumbCacheItem, RefusedParametersLeaveNothing) {
  TestFolder folder;
  const std::string entry = folder.File("00000001.jpg");
  EXPECT_EQ(ConstructionFailure(entry, 10, 10, 4), "ThumbCacheItem fails (error_exit)");
  EXPECT_EQ(ConstructionFailure(entry, 0, 10, 3), "ThumbCacheItem fails (error_exit)");
  EXPECT_EQ(ConstructionFailure(folder.File("missing/00000001.jpg"), 10, 10, 3), "ThumbCacheItem fails");
  EXPECT_TRUE(FolderContents(folder).empty());
}

TEST(ThumbCacheItem, WritesAtThumbCacheQuality) {
  TestFolder folder;
  std::vector<size_t> sizes;
  for (int quality : {10, 95}) {
    g_runtime.ThumbCacheQuality = quality;
    const std::string entry = folder.File("00000001.jpg");
    {
      ThumbCacheItem item(Utf8ToUtf16(entry), 64, 64, 3);
      std::vector<unsigned char> row(64 * 3);
      for (int y = 0; y < 64; ++y) {
        for (int i = 0; i < 64 * 3; ++i) row[static_cast<size_t>(i)] = static_cast<unsigned char>(PatternSample(i / 3, y, i % 3, 256));
        item.WriteRow(row.data());
      }
    }
    sizes.push_back(ReadFileBytes(entry).size());
  }
  g_runtime.ThumbCacheQuality = RuntimeValues().ThumbCacheQuality;
  EXPECT_LT(sizes[0] * 2, sizes[1]);
}

// A write that fails (here the file-size limit stands in for a full disk)
// surfaces from WriteRow, and the unfinished file is deleted.
TEST(ThumbCacheItem, AFailedWriteLeavesNothing) {
  TestFolder folder;
  signal(SIGXFSZ, SIG_IGN);
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 2000;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string message = "no failure";
  {
    ThumbCacheItem item(Utf8ToUtf16(folder.File("00000001.jpg")), 256, 256, 3);
    std::vector<unsigned char> row(256 * 3);
    try {
      for (int y = 0; y < 256; ++y) {
        for (int i = 0; i < 256 * 3; ++i) row[static_cast<size_t>(i)] = static_cast<unsigned char>(PatternSample(i / 3, y, i % 3, 256) * 37);
        item.WriteRow(row.data());
      }
    } catch (const CWarningExp& e) {
      message = e.Message();
    }
    EXPECT_FALSE(item.WriteRow(row.data()));
  }
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(message, "ThumbCacheItem fails (error_exit)");
  EXPECT_TRUE(FolderContents(folder).empty());
}

// Thumbnails decoded on worker threads: what the loading steps make of the
// rows a worker delivers, the failures and early ends a worker meets, and the
// background-job count that holds further loads back.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ImageLoadingFixture.h"
#include "images/DecodeWorkers.h"
#include "images/JPEGLoader.h"
#include "images/Loader.h"
#include "images/ThumbCache.h"
#include "platform/FileSystem.h"
#include "runtime/BackgroundJobs.h"
#include "support/ScopedDecodeWorkers.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"

namespace {

class DecodeWorkersTest : public ImageLoadingTest {
 protected:
  void SetUp() override {
    ImageLoadingTest::SetUp();
    workers_ = std::make_unique<ScopedDecodeWorkers>(2);
  }
  void TearDown() override {
    WaitForWorkers();
    workers_.reset();
    ImageLoadingTest::TearDown();
  }

  // Until no job is counted any more: jobs given up end on their own.
  static void WaitForWorkers() {
    for (int i = 0; i < 2000 && GetBackgroundJobCount() > 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(GetBackgroundJobCount(), 0);
  }

  static std::string LoadAllOrFailure(Image& image) {
    try {
      while (image.LoadStep()) {
      }
    } catch (const CWarningExp& e) {
      return e.Message();
    }
    return "";
  }

 private:
  std::unique_ptr<ScopedDecodeWorkers> workers_;
};

// A thumbnail from a picture file decodes on a worker, which writes its
// entry: the entry is complete as soon as the picture has all its rows, and
// is the JPEG of the decoded size.
TEST_F(DecodeWorkersTest, AThumbnailIsDecodedAndItsEntryWrittenOnAWorker) {
  std::unique_ptr<Image> image = Show(Picture("a.jpg", JpegFixture(1001, 751, 3)));
  image->LoadImageData(100, 100, true);
  ASSERT_TRUE(image->loading);
  EXPECT_TRUE(image->loader->OnWorker());
  EXPECT_EQ(image->cacheWriter, nullptr);  // the worker has it
  EXPECT_EQ(LoadAllOrFailure(*image), "");
  EXPECT_FALSE(image->loading);
  EXPECT_EQ(CacheFolder(), std::vector<std::string>{Utf16ToUtf8(ThumbCacheEntryName(image->GetId()))});
  JPEGLoader entry(Image::ThumbCachePath(image->GetId()), 1, true);
  EXPECT_EQ(entry.GetWidth(), 251);
  EXPECT_EQ(entry.GetHeight(), 188);

  // A box of the picture's own size is no thumbnail: the steps decode it.
  std::unique_ptr<Image> large = Show(Picture("b.jpg", JpegFixture(1001, 751, 3)));
  large->LoadImageData(1001, 751, false);
  EXPECT_FALSE(large->loader->OnWorker());
}

// A decoder failure on the worker ends the load in the step that meets it,
// as it would in a step that decodes: the failure passes on, the picture is
// marked, its size is stored, and no entry or temporary file is left.
TEST_F(DecodeWorkersTest, ADecoderFailureOnTheWorkerPassesOnFromTheStep) {
  JpegFixture fixture(400, 300, 3);
  fixture.progressive = true;
  const std::u16string path = Picture("p.jpg", fixture);
  folder.Write("p.jpg", WithInvalidSecondScan(ReadFileBytes(Utf16ToUtf8(path))));

  std::unique_ptr<Image> image = Show(path);
  image->LoadImageData(100, 100, true);
  ASSERT_TRUE(image->loader->OnWorker());
  EXPECT_EQ(LoadAllOrFailure(*image), "JPEGLoader fails (error_exit)");
  EXPECT_FALSE(image->loading);
  EXPECT_EQ(image->loader, nullptr);
  EXPECT_EQ(image->band, nullptr);
  EXPECT_TRUE(image->invalid);
  EXPECT_EQ(db.QueryInt("select width from file where rowid=%d", image->GetId()), 400);
  WaitForWorkers();
  EXPECT_TRUE(CacheFolder().empty());
}

// A load given up before its rows are taken (unloaded, or the picture gone)
// stores its size all the same, and its worker never leaves a part of an
// entry: the cache folder ends empty or with the whole entry, which a later
// load reads.
TEST_F(DecodeWorkersTest, ALoadGivenUpLeavesNoPartOfAnEntry) {
  for (const char* way : {"unloaded", "destroyed"}) {
    SCOPED_TRACE(way);
    const std::string name = std::string(way) + ".jpg";
    std::unique_ptr<Image> image = Show(Picture(name, JpegFixture(1600 + static_cast<int>(name.size()), 1200, 3)));
    image->LoadImageData(100, 100, true);
    ASSERT_TRUE(image->loader->OnWorker());
    const int id = image->GetId();
    if (std::string(way) == "unloaded") {
      image->Unload();
      EXPECT_FALSE(image->loading);
    } else {
      image.reset();
    }
    EXPECT_EQ(db.QueryInt("select width from file where rowid=%d", id), 1600 + static_cast<int>(name.size()));
    WaitForWorkers();
    const std::vector<std::string> entries = CacheFolder();
    const std::string entry = Utf16ToUtf8(ThumbCacheEntryName(id));
    EXPECT_TRUE(entries.empty() || entries == std::vector<std::string>{entry}) << entries.size();
    if (!entries.empty()) {
      EXPECT_EQ(JPEGLoader(Image::ThumbCachePath(id), 1, true).GetHeight(), 150);
    }
    for (const std::string& file : entries) ASSERT_TRUE(DeleteRegularFile(folder.File("cache/" + file)));
  }
}

// While ImageLoadChunk jobs run, a picture that asks for a load waits for a
// later frame: no load starts, the attempt reports no loading work and does
// not mark the picture as fine (level 0), so that it loads once a job ends.
TEST_F(DecodeWorkersTest, PicturesWaitWhileEveryJobSlotIsTaken) {
  g_runtime.ImageLoadChunk = 2;
  std::unique_ptr<Image> image = Show(Picture("a.jpg", JpegFixture(400, 300, 3)));
  BeginBackgroundJob();
  BeginBackgroundJob();
  EXPECT_FALSE(image->Draw(100, 100, false, true, false, false, false, 1));
  EXPECT_FALSE(image->loading);
  EXPECT_EQ(image->level, 16);
  EndBackgroundJob();
  EXPECT_TRUE(image->Draw(100, 100, false, true, false, false, false, 1));
  EXPECT_TRUE(image->loading);
  EndBackgroundJob();
  EXPECT_EQ(LoadAllOrFailure(*image), "");
  EXPECT_TRUE(image->hasTextures);
  EXPECT_EQ(image->level, 2);
}

}  // namespace

// Rows decoded on the worker threads and handed out by a BackgroundLoader: the
// order of jobs and rows, a loader given up while its job runs or waits, a
// decoder that fails halfway, and the background-job count over all of it.
// The decoders are scripted: each can hold its worker inside a row until the
// test lets it go, so that every case meets the worker where it means to.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "images/BackgroundLoader.h"
#include "images/ThumbCacheItem.h"
#include "platform/FileSystem.h"
#include "runtime/BackgroundJobs.h"
#include "support/ScopedDecodeWorkers.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"

namespace {

constexpr int kWidth = 8;

// What the scripted decoders did, in the order they did it, and a gate a
// decoder may be held at.
struct Script {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> reads;  // "<name><row>" for each row handed out
  std::vector<std::string> closed;
  bool open = false;     // the gate
  bool holding = false;  // a decoder waits at the gate

  void Record(std::vector<std::string>& list, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex);
    list.push_back(text);
    changed.notify_all();
  }
  void Hold() {
    std::unique_lock<std::mutex> lock(mutex);
    holding = true;
    changed.notify_all();
    changed.wait(lock, [&] { return open; });
    holding = false;
  }
  void WaitUntilHolding() {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return holding; }));
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex);
    open = true;
    changed.notify_all();
  }
  std::vector<std::string> Reads() {
    std::lock_guard<std::mutex> lock(mutex);
    return reads;
  }
  std::vector<std::string> Closed() {
    std::lock_guard<std::mutex> lock(mutex);
    return closed;
  }
};

// Rows of kWidth grey pixels, each filled with its row number plus `base`;
// optionally held at the gate before one row, and failing (as a decoder whose
// file cannot be read further) at another.
class ScriptedDecoder : public Loader {
 public:
  ScriptedDecoder(Script& script, std::string name, int height, int base, int holdAt = -1, int failAt = -1)
      : Loader(8, true), script_(script), name_(std::move(name)), base_(base), holdAt_(holdAt), failAt_(failAt) {
    width_ = originalWidth_ = kWidth;
    height_ = originalHeight_ = height;
    components_ = 1;
  }
  ~ScriptedDecoder() override { script_.Record(script_.closed, name_); }

  bool ReadRow(unsigned char* buffer) override {
    const int row = row_++;
    if (row == holdAt_) script_.Hold();
    if (row == failAt_) throw CWarningExp(name_ + " cannot be read");
    for (int x = 0; x < kWidth; ++x) buffer[x] = static_cast<unsigned char>(base_ + row);
    script_.Record(script_.reads, name_ + std::to_string(row));
    return true;
  }

 private:
  Script& script_;
  std::string name_;
  int base_, holdAt_, failAt_;
};

class BackgroundLoaderTest : public ::testing::Test {
 protected:
  std::unique_ptr<BackgroundLoader> Start(const std::string& name, int height, int base, int holdAt = -1,
                                          int failAt = -1, bool withEntry = false) {
    std::unique_ptr<ThumbCacheItem> entry;
    if (withEntry) entry = std::make_unique<ThumbCacheItem>(folder_.WideFile(name + ".jpg"), kWidth, height, 1);
    return std::make_unique<BackgroundLoader>(
        std::make_unique<ScriptedDecoder>(script_, name, height, base, holdAt, failAt), std::move(entry), 1000,
        1000);
  }

  // Every row the loader hands out until it ends, as the first byte of each,
  // or the message of the failure that ended it.
  static std::vector<std::string> ReadAll(BackgroundLoader& loader) {
    std::vector<std::string> rows;
    unsigned char row[kWidth];
    try {
      while (loader.ReadRow(row)) rows.push_back(std::to_string(row[0]));
    } catch (const CWarningExp& e) {
      rows.push_back(e.Message());
    }
    return rows;
  }

  static void WaitForNoJobs() {
    for (int i = 0; i < 2000 && GetBackgroundJobCount() > 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(GetBackgroundJobCount(), 0);
  }

  void TearDown() override {
    script_.Open();
    WaitForNoJobs();
  }

  Script script_;
  TestFolder folder_;
  ScopedDecodeWorkers worker_{1};
};

// One worker takes the jobs in the order they were queued and each job's rows
// top to bottom; every job is counted from its queueing until its rows end,
// and a reader of the last job gets its rows whole, in order, whatever the
// order it reads the loaders in.
TEST_F(BackgroundLoaderTest, JobsRunInTheOrderQueuedAndRowsComeInOrder) {
  std::unique_ptr<BackgroundLoader> held = Start("h", 1, 0, 0);
  script_.WaitUntilHolding();
  std::unique_ptr<BackgroundLoader> a = Start("a", 3, 10);
  std::unique_ptr<BackgroundLoader> b = Start("b", 2, 20);
  std::unique_ptr<BackgroundLoader> c = Start("c", 3, 30);
  EXPECT_EQ(GetBackgroundJobCount(), 4);
  EXPECT_TRUE(c->RowsPending());
  EXPECT_EQ(c->GetComponents(), 1);
  EXPECT_EQ(c->GetHeight(), 3);
  script_.Open();

  EXPECT_EQ(ReadAll(*c), (std::vector<std::string>{"30", "31", "32"}));
  EXPECT_EQ(ReadAll(*a), (std::vector<std::string>{"10", "11", "12"}));
  EXPECT_EQ(ReadAll(*b), (std::vector<std::string>{"20", "21"}));
  EXPECT_FALSE(c->RowsPending());
  WaitForNoJobs();
  EXPECT_EQ(script_.Reads(), (std::vector<std::string>{"h0", "a0", "a1", "a2", "b0", "b1", "c0", "c1", "c2"}));
  EXPECT_EQ(script_.Closed(), (std::vector<std::string>{"h", "a", "b", "c"}));
}

// A loader destroyed while its worker is inside a row (the picture freed or
// its load given up), and one destroyed while its job still waits in the
// queue: the first decodes no row after the one under way, the second none at
// all, both decoders are closed on the worker, their unfinished entries are
// removed, and both jobs stop being counted. The job behind them runs whole.
TEST_F(BackgroundLoaderTest, ALoaderGivenUpStopsItsJobAtTheNextRow) {
  std::unique_ptr<BackgroundLoader> running = Start("running", 50, 0, 2, -1, true);
  script_.WaitUntilHolding();
  std::unique_ptr<BackgroundLoader> queued = Start("queued", 50, 0, -1, -1, true);
  std::unique_ptr<BackgroundLoader> after = Start("after", 2, 0);
  running.reset();
  queued.reset();
  EXPECT_EQ(GetBackgroundJobCount(), 3);
  script_.Open();

  EXPECT_EQ(ReadAll(*after), (std::vector<std::string>{"0", "1"}));
  WaitForNoJobs();
  EXPECT_EQ(script_.Reads(), (std::vector<std::string>{"running0", "running1", "running2", "after0", "after1"}));
  EXPECT_EQ(script_.Closed(), (std::vector<std::string>{"running", "queued", "after"}));
  EXPECT_TRUE(ListFolder(folder_.Path(), "*").empty());
}

// A decoder that fails halfway (its file cannot be read further) hands out
// the rows before the failure, and then the reader meets the failure itself,
// once: the loader ends after it. The entry the job was writing is removed;
// a job that ends whole has put its entry in place before its last row is
// handed out.
TEST_F(BackgroundLoaderTest, AFailureHalfwayPassesOnAfterTheRowsBeforeIt) {
  std::unique_ptr<BackgroundLoader> failing = Start("failing", 5, 40, -1, 3, true);
  EXPECT_EQ(ReadAll(*failing), (std::vector<std::string>{"40", "41", "42", "failing cannot be read"}));
  unsigned char row[kWidth];
  EXPECT_FALSE(failing->ReadRow(row));
  EXPECT_FALSE(failing->RowsPending());

  std::unique_ptr<BackgroundLoader> whole = Start("whole", 4, 0, -1, -1, true);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(whole->ReadRow(row));
  ASSERT_TRUE(whole->ReadRow(row));
  EXPECT_EQ(ListFolder(folder_.Path(), "*"), std::vector<std::string>{"whole.jpg"});
  WaitForNoJobs();
}

}  // namespace

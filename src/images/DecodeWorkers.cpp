#include "images/DecodeWorkers.h"

#include <pthread.h>

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

#include "images/CmykToRgb.h"
#include "runtime/BackgroundJobs.h"
#include "runtime/RuntimeValues.h"

namespace {

// A job holds its picture's rows whole: a thumbnail at an eighth of a
// 12-megapixel photograph is half a megabyte, and ImageLoadChunk jobs run.
constexpr size_t kMaxJobBytes = size_t(8) << 20;

// Decoding is all the workers do, each picture on one core: at most half the
// cores, leaving the rest to the main thread, the GL driver and the rest of
// the machine, and one picture fewer than may load at once (ImageLoadChunk),
// so that one always waits ready for the next free worker: the frames that
// hand pictures over come at their own pace.
constexpr int kMostWorkers = 4;

int DefaultWorkerCount() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(std::min(cores / 2, g_runtime.ImageLoadChunk - 1), 1, kMostWorkers);
}

void PublishRows(DecodeJob& job, int decoded, bool ended) {
  {
    std::lock_guard<std::mutex> lock(job.mutex);
    job.decoded.store(decoded, std::memory_order_release);
    if (ended) job.ended.store(true, std::memory_order_release);
  }
  job.arrived.notify_all();
}

// A band is shown before the picture is whole only when the picture takes
// long: every frame costs the main thread and the GL driver.
bool SlowJob(const DecodeJob& job) {
  return std::chrono::steady_clock::now() - job.queued > job.progressInterval;
}

void Run(DecodeJob& job) {
  int row = 0;
  try {
    for (; row < job.height && !job.cancelled.load(std::memory_order_relaxed); ++row) {
      uint8_t* pixels = job.rows.get() + static_cast<size_t>(row) * job.stride;
      if (!job.decoder->ReadRow(pixels)) break;
      if (job.decoder->GetComponents() == 4) CmykRowToRgb(pixels, pixels, job.width);
      WriteEntryRow(job.writer, pixels);
      // The last row waits for the entry: a picture loaded whole has its entry.
      if (row + 1 < job.height) PublishRows(job, row + 1, false);
      if ((row + 1) % job.progressRows == 0 && row + 1 < job.height && SlowJob(job)) ReportBackgroundProgress();
    }
  } catch (...) {
    job.error = std::current_exception();
  }
  // The file is closed before the end is seen, as a failing decoder closes it
  // before its failure is; a complete entry is finished and put in place, an
  // unfinished one removed.
  job.decoder.reset();
  job.writer.reset();
  PublishRows(job, row, true);
  EndBackgroundJob();
}

class WorkerPool {
 public:
  ~WorkerPool() { Stop(); }

  void Queue(std::shared_ptr<DecodeJob> job) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (threads_.empty()) Start();
    jobs_.push_back(std::move(job));
    wake_.notify_one();
  }

  int Count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }

  void SetCount(int count) {
    Stop();
    std::lock_guard<std::mutex> lock(mutex_);
    count_ = std::max(0, count);
  }

 private:
  void Start() {
    stopping_ = false;
    for (int i = 0; i < count_; ++i) threads_.emplace_back([this] { Work(); });
  }

  // Jobs still queued end at once, unfinished: nobody will take their rows.
  void Stop() {
    std::vector<std::thread> threads;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      for (const std::shared_ptr<DecodeJob>& job : jobs_) job->cancelled = true;
      threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  void Work() {
    pthread_setname_np(pthread_self(), "lumisto-decode");
    for (;;) {
      std::shared_ptr<DecodeJob> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      Run(*job);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<DecodeJob>> jobs_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
  int count_ = DefaultWorkerCount();
};

WorkerPool& Pool() {
  static WorkerPool pool;
  return pool;
}

}  // namespace

DecodeJob::DecodeJob(std::unique_ptr<Loader> decoder, std::unique_ptr<ThumbCacheItem> writer, int progressRows,
                     int progressMilliseconds)
    : decoder(std::move(decoder)),
      writer(std::move(writer)),
      width(this->decoder->GetWidth()),
      height(this->decoder->GetHeight()),
      components(RgbComponents(this->decoder->GetComponents())),
      stride(static_cast<size_t>(width) * static_cast<size_t>(this->decoder->GetComponents())),
      progressRows(std::max(1, progressRows)),
      progressInterval(progressMilliseconds),
      queued(std::chrono::steady_clock::now()),
      rows(new uint8_t[stride * static_cast<size_t>(height)]) {}

bool FitsDecodeJob(const Loader& decoder) {
  const size_t stride = static_cast<size_t>(decoder.GetWidth()) * static_cast<size_t>(decoder.GetComponents());
  return decoder.GetHeight() > 0 && stride > 0 && stride <= kMaxJobBytes / static_cast<size_t>(decoder.GetHeight());
}

void QueueDecodeJob(std::shared_ptr<DecodeJob> job) {
  BeginBackgroundJob();
  Pool().Queue(std::move(job));
}

int DecodeWorkerCount() { return Pool().Count(); }

void SetDecodeWorkerCount(int count) { Pool().SetCount(count); }

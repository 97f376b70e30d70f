#pragma once
// Pictures decoded on worker threads. A thumbnail load from a picture file
// hands its opened decoder and its thumbnail-cache writer to a DecodeJob; a
// worker decodes every row into the job's buffer, writing the entry as it
// goes and finishing it, while the main thread takes the rows in its loading
// steps (BackgroundLoader) and makes the tiles and stores the size and
// colour: GL and the library stay on the main thread. Jobs run in the order
// they were queued, on DecodeWorkerCount() threads started with the first
// job; each counts as a background job (runtime/BackgroundJobs.h) from its
// queueing until its rows have ended.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>

#include "images/Loader.h"
#include "images/ThumbCacheItem.h"

struct DecodeJob {
  // Once the job has taken longer than progressMilliseconds, the worker
  // reports progress after every progressRows rows, so that the main thread
  // shows each band as soon as it is decoded; a quick job reports its end only.
  DecodeJob(std::unique_ptr<Loader> decoder, std::unique_ptr<ThumbCacheItem> writer, int progressRows,
            int progressMilliseconds);

  // The worker's alone once the job is queued.
  std::unique_ptr<Loader> decoder;
  std::unique_ptr<ThumbCacheItem> writer;
  const int width;
  const int height;
  const int components;      // of the rows handed out: CMYK rows become RGB
  const size_t stride;       // bytes between rows in `rows`: a decoded row
  const int progressRows;
  const std::chrono::milliseconds progressInterval;
  const std::chrono::steady_clock::time_point queued;
  std::unique_ptr<uint8_t[]> rows;
  // Rows 0 to decoded - 1 are written and never change again.
  std::atomic<int> decoded{0};
  // No more rows come: all were decoded, the decoder stopped early, it failed
  // (error is set first) or the job was cancelled.
  std::atomic<bool> ended{false};
  std::exception_ptr error;
  // Set by the main thread when it no longer wants the rows.
  std::atomic<bool> cancelled{false};
  // For a reader that waits on a row.
  std::mutex mutex;
  std::condition_variable arrived;
};

// Whether a decoder's rows are small enough to be held whole by a job: what a
// thumbnail of a JPEG needs always is; a large PNG is decoded on the main
// thread, band by band, as before.
bool FitsDecodeJob(const Loader& decoder);

// Counts the job as a background job and queues it for the workers.
void QueueDecodeJob(std::shared_ptr<DecodeJob> job);

// The worker threads; 0 decodes every picture in the loading steps of the
// main thread. The count is chosen from the machine's cores.
int DecodeWorkerCount();
// For tests and benchmarks: the threads running are joined first (their jobs
// end), and the next job starts the new count.
void SetDecodeWorkerCount(int count);

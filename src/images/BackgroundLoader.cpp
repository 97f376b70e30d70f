/*
 * Hands out a worker's rows through a DecodeJob shared with that worker. The constructor copies
 * the decoder's sizes and queues the job; ReadRow then waits on the job's condition variable until
 * decoded passes its row or ended is set, and copies that row out of the job's buffer.
 */
#include "images/BackgroundLoader.h"

#include <cstring>

BackgroundLoader::BackgroundLoader(std::unique_ptr<Loader> decoder, std::unique_ptr<ThumbCacheItem> writer,
                                   int progressRows, int progressMilliseconds)
    : Loader(decoder->GetScale(), decoder->IsThumbnail()) {
  // The sizes are read here, before the move below leaves decoder empty.
  width_ = decoder->GetWidth();
  height_ = decoder->GetHeight();
  originalWidth_ = decoder->GetOriginalWidth();
  originalHeight_ = decoder->GetOriginalHeight();
  fileSize_ = decoder->GetFileSize();
  job_ = std::make_shared<DecodeJob>(std::move(decoder), std::move(writer), progressRows, progressMilliseconds);
  components_ = job_->components;
  QueueDecodeJob(job_);
}

BackgroundLoader::~BackgroundLoader() { Close(); }

void BackgroundLoader::Close() {
  if (!job_) return;
  job_->cancelled = true;
  job_.reset();
}

bool BackgroundLoader::ReadRow(unsigned char* buffer) {
  if (!job_) return false;
  DecodeJob& job = *job_;
  {
    std::unique_lock<std::mutex> lock(job.mutex);
    job.arrived.wait(lock, [&] { return job.decoded.load(std::memory_order_acquire) > row_ || job.ended.load(); });
  }
  const int row = row_++;
  // Below decoded the row is ready; otherwise the rows have ended and any stored error is
  // rethrown.
  if (row < job.decoded.load(std::memory_order_acquire)) {
    std::memcpy(buffer, job.rows.get() + static_cast<size_t>(row) * job.stride,
                static_cast<size_t>(width_) * static_cast<size_t>(components_));
    return true;
  }
  const std::exception_ptr error = job.error;
  // Closing first releases the job, so every later ReadRow returns false.
  Close();
  if (error) std::rethrow_exception(error);
  return false;
}

bool BackgroundLoader::AbsorbInput(uint32_t, uint32_t) { return !RowsPending(); }

bool BackgroundLoader::RowsPending() const {
  return job_ && job_->decoded.load(std::memory_order_acquire) <= row_ && !job_->ended.load(std::memory_order_acquire);
}

#pragma once
// A decoder whose rows come from a worker thread (images/DecodeWorkers.h): it
// takes over an opened decoder and the thumbnail-cache writer, queues them as
// a job, and hands out the rows in order as the worker delivers them, with the
// sizes of the decoder it took over. CMYK rows arrive as RGB, so it reports 3
// components for them. A failure of the decoder passes on from the ReadRow
// that meets it, as it would from the decoder itself.

#include <memory>

#include "images/DecodeWorkers.h"
#include "images/Loader.h"

class BackgroundLoader : public Loader {
 public:
  // progressRows and progressMilliseconds: as a DecodeJob takes them.
  BackgroundLoader(std::unique_ptr<Loader> decoder, std::unique_ptr<ThumbCacheItem> writer, int progressRows,
                   int progressMilliseconds);
  // A decode still running is stopped; its unfinished entry goes.
  ~BackgroundLoader() override;

  void Close() override;
  // Waits for the row when it has not arrived yet.
  bool ReadRow(unsigned char* buffer) override;
  // True once the next row has arrived or the rows have ended; never waits.
  bool AbsorbInput(uint32_t start, uint32_t budget) override;
  bool OnWorker() const override { return true; }
  bool RowsPending() const override;

 private:
  std::shared_ptr<DecodeJob> job_;
};

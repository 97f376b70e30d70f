#pragma once
// Picture decoding on this many worker threads for the scope (0: every
// picture decodes in the loading steps of the main thread), the count before
// put back afterwards.

#include "images/DecodeWorkers.h"

class ScopedDecodeWorkers {
 public:
  explicit ScopedDecodeWorkers(int count) : saved_(DecodeWorkerCount()) { SetDecodeWorkerCount(count); }
  ~ScopedDecodeWorkers() { SetDecodeWorkerCount(saved_); }
  ScopedDecodeWorkers(const ScopedDecodeWorkers&) = delete;
  ScopedDecodeWorkers& operator=(const ScopedDecodeWorkers&) = delete;

 private:
  int saved_;
};

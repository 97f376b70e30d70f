#include "database/DigestPrefetch.h"

#include <algorithm>

#include "database/FileDigest.h"
#include "util/PathConversion.h"

namespace {

DigestPrefetch* g_active = nullptr;

// Reading and hashing run at about the same speed on one core; a few threads
// keep ahead of the one that files the pictures without crowding the machine.
constexpr unsigned kMaxThreads = 4;

}  // namespace

DigestPrefetch::DigestPrefetch(const std::vector<std::u16string>& paths) {
  for (const std::u16string& path : paths) {
    Slot slot;
    if (!WidePathToUtf8(path, &slot.path) || index_.count(path)) continue;
    index_[path] = slots_.size();
    slots_.push_back(std::move(slot));
  }
  g_active = this;
  const size_t threads = ThreadsFor(slots_.size());
  for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

size_t DigestPrefetch::ThreadsFor(size_t files) {
  return std::min<size_t>({kMaxThreads, std::max(2u, std::thread::hardware_concurrency()), files});
}

DigestPrefetch::~DigestPrefetch() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  for (std::thread& thread : threads_) thread.join();
  g_active = nullptr;
}

DigestPrefetch* DigestPrefetch::Active() { return g_active; }

// Each slot is read by exactly one thread; its path is not changed after
// construction, so it is read outside the lock.
void DigestPrefetch::Work() {
  for (;;) {
    size_t i;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_ || next_ >= slots_.size()) return;
      i = next_++;
    }
    std::string hex;
    const bool ok = ComputeFileMD5(slots_[i].path, &hex);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      slots_[i].hex = std::move(hex);
      slots_[i].state = ok ? State::Ready : State::Failed;
    }
    done_.notify_all();
  }
}

bool DigestPrefetch::Take(const std::u16string& path, std::string* hex) {
  auto found = index_.find(path);
  if (found == index_.end()) return false;
  Slot& slot = slots_[found->second];
  // The threads take the slots in order and finish every slot they take.
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return slot.state != State::Pending; });
  if (slot.state != State::Ready) return false;
  *hex = slot.hex;
  return true;
}

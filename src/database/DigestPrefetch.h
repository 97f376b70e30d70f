#pragma once
// The digests of a batch of files about to be met for the first time, read
// on a few threads ahead of need, so that identifying a folder of new
// pictures is not held to one core. While a prefetch lives, GetMD5 takes a
// file's digest from it; a file outside the batch, or one that could not be
// read ahead, is read by GetMD5 itself as always. One prefetch at a time, on
// the thread that identifies the files.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class DigestPrefetch {
 public:
  explicit DigestPrefetch(const std::vector<std::u16string>& paths);
  // Stops the reading still to come and waits for the threads.
  ~DigestPrefetch();
  DigestPrefetch(const DigestPrefetch&) = delete;
  DigestPrefetch& operator=(const DigestPrefetch&) = delete;

  // The digest of a path of the batch, waiting while it is read; false when
  // the path is not in the batch or could not be read.
  bool Take(const std::u16string& path, std::string* hex);

  // The prefetch that GetMD5 consults; nullptr when none lives.
  static DigestPrefetch* Active();
  // The threads a batch of that many files is read on.
  static size_t ThreadsFor(size_t files);

 private:
  enum class State { Pending, Ready, Failed };
  struct Slot {
    std::string path;  // UTF-8
    std::string hex;
    State state = State::Pending;
  };
  void Work();

  std::vector<Slot> slots_;
  std::unordered_map<std::u16string, size_t> index_;
  size_t next_ = 0;  // the next slot to read, under mutex_
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
};

/*
 * Gives each picture file the bare work of reading it whole into memory, taking its MD5 with
 * mbedTLS and decoding it with libjpeg at eighth scale, and spreads calls of `work` over a pool of
 * threads. The pool includes the calling thread, and only the first exception is rethrown, after
 * every thread has joined.
 */
#include "FloorReference.h"

#include <mbedtls/md5.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "LibjpegReference.h"

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<unsigned char> bytes;
  unsigned char block[1 << 16];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) bytes.insert(bytes.end(), block, block + n);
  // A short read also ends the loop, so ferror tells a read error apart from the end of the file.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw std::runtime_error("cannot read " + path);
  return bytes;
}

std::array<unsigned char, 16> Md5WithMbedTls(const std::vector<unsigned char>& bytes) {
  std::array<unsigned char, 16> digest{};
  if (mbedtls_md5_ret(bytes.data(), bytes.size(), digest.data()) != 0) throw std::runtime_error("MD5 failed");
  return digest;
}

void FloorWork(const std::string& path) {
  const std::vector<unsigned char> bytes = ReadWholeFile(path);
  Md5WithMbedTls(bytes);
  DecodeWithLibjpeg(bytes.data(), bytes.size(), 8);
}

void ForEachOnThreads(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto run = [&] {
    try {
      // The atomic post-increment hands each index to exactly one thread.
      for (size_t i; (i = next++) < count;) work(i);
    } catch (...) {
      std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::current_exception();
      // Setting next to count stops the other threads from taking new indices, but work already
      // running finishes.
      next = count;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(run);
  run();  // the calling thread is one of them
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
}

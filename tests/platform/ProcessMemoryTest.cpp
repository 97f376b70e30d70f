#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <memory>

#include "platform/ProcessMemory.h"

TEST(ProcessMemory, ParsesTheRssAnonLine) {
  struct Case {
    const char* status;
    uint64_t bytes;
  } cases[] = {
      {"Name:\tx\nVmRSS:\t  9000 kB\nRssAnon:\t    1234 kB\nRssFile:\t  7 kB\n", 1234 * 1024ull},
      {"RssAnon:\t0 kB\n", 0},
      {"RssAnon:\t5242880 kB", 5242880ull * 1024},  // 5 GiB: needs all 64 bits
      {"VmRSS:\t  9000 kB\n", 0},                     // no such line
      {"RssAnon:\t  kB\n", 0},                        // no number
      {"RssAnon:\t12 MB\n", 0},                       // not the unit the kernel writes
      {"XRssAnon:\t12 kB\n", 0},                      // the key must start the line
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRssAnon(c.status), c.bytes) << c.status;
}

TEST(ProcessMemory, ProbeCanBeReplacedAndRestored) {
  MemoryProbe previous = SetMemoryProbe([]() -> uint64_t { return 6ull << 30; });
  EXPECT_EQ(PrivateResidentMemory(), 6ull << 30);
  EXPECT_EQ(SetMemoryProbe(nullptr)(), 6ull << 30);
  SetMemoryProbe(previous);
}

#ifndef LUMISTO_SANITIZED
// The sanitizers' shadow memory and allocator make the reading meaningless.
TEST(ProcessMemory, RealProbeSeesPrivateAllocationsComeAndGo) {
  UseMmapForLargeAllocations();
  const size_t size = 64u << 20;
  const uint64_t before = PrivateResidentMemory();
  ASSERT_GT(before, 0u);
  std::unique_ptr<char[]> block(new char[size]);
  std::memset(block.get(), 1, size);  // resident only once touched
  const uint64_t during = PrivateResidentMemory();
  EXPECT_GE(during, before + size * 3 / 4);
  block.reset();
  ReturnFreedHeapMemory();
  EXPECT_LT(PrivateResidentMemory(), during - size / 2);
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The minor page faults of filling a new block of `size` bytes and freeing it.
long FaultsOfABlock(size_t size) {
  const long before = MinorFaults();
  std::unique_ptr<char[]> block(new char[size]);
  std::memset(block.get(), 1, size);
  block.reset();
  return MinorFaults() - before;
}

// Kept memory serves the next block of its size without a page being faulted
// in again, and goes back to the system when the keep ends, after which
// blocks are mapped and handed back as at start-up.
TEST(ProcessMemory, KeptMemoryServesTheNextBlockAndGoesBackAfter) {
  UseMmapForLargeAllocations();
  const size_t size = 16u << 20;
  const long pages = static_cast<long>(size / 4096);
  EXPECT_GT(FaultsOfABlock(size), pages / 2) << "start-up settings: a block is faulted in each time";

  KeepFreedMemory(true);
  FaultsOfABlock(size);
  EXPECT_LT(FaultsOfABlock(size), pages / 16) << "kept: the freed block's pages serve the next";
  const uint64_t kept = PrivateResidentMemory();

  KeepFreedMemory(false);
  EXPECT_LT(PrivateResidentMemory(), kept - size / 2) << "the keep's end gives the block back";
  EXPECT_GT(FaultsOfABlock(size), pages / 2);
}
#endif

#include "platform/ProcessMemory.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Blocks from this size up get mappings of their own at start-up; the heap's
// top is given back from the same size on (the allocator's default).
constexpr int kLargeAllocation = 128 * 1024;
// The most the allocator lets come from the heap while memory is kept: a
// 12-megapixel progressive JPEG's largest block is 24 MiB.
constexpr int kKeptAllocation = 32 * 1024 * 1024;
// The heap's top stays whatever its size while memory is kept.
constexpr int kKeptTop = 1 << 30;

bool s_keeping = false;

uint64_t ReadRssAnonOfThisProcess() {
  std::ifstream in("/proc/self/status");
  if (!in) return 0;
  std::stringstream text;
  text << in.rdbuf();
  return ParseRssAnon(text.str());
}

MemoryProbe g_probe = ReadRssAnonOfThisProcess;

}  // namespace

uint64_t PrivateResidentMemory() { return g_probe(); }

MemoryProbe SetMemoryProbe(MemoryProbe probe) {
  MemoryProbe previous = g_probe;
  g_probe = probe ? probe : ReadRssAnonOfThisProcess;
  return previous;
}

uint64_t ParseRssAnon(const std::string& statusText) {
  static const char kKey[] = "RssAnon:";
  size_t at = 0;
  while (at < statusText.size()) {
    size_t end = statusText.find('\n', at);
    if (end == std::string::npos) end = statusText.size();
    if (statusText.compare(at, sizeof kKey - 1, kKey) == 0) {
      // "RssAnon:\t    1234 kB": the kernel always reports kibibytes.
      const std::string line = statusText.substr(at + sizeof kKey - 1, end - at - (sizeof kKey - 1));
      const char* p = line.c_str();
      while (*p == ' ' || *p == '\t') ++p;
      if (*p < '0' || *p > '9') return 0;
      char* rest = nullptr;
      unsigned long long kib = std::strtoull(p, &rest, 10);
      while (*rest == ' ' || *rest == '\t') ++rest;
      if (std::strcmp(rest, "kB") != 0) return 0;
      return static_cast<uint64_t>(kib) * 1024;
    }
    at = end + 1;
  }
  return 0;
}

void UseMmapForLargeAllocations() { mallopt(M_MMAP_THRESHOLD, kLargeAllocation); }

void ReturnFreedHeapMemory() { malloc_trim(0); }

void KeepFreedMemory(bool keep) {
  if (keep == s_keeping) return;
  s_keeping = keep;
  mallopt(M_MMAP_THRESHOLD, keep ? kKeptAllocation : kLargeAllocation);
  mallopt(M_TRIM_THRESHOLD, keep ? kKeptTop : kLargeAllocation);
  if (!keep) ReturnFreedHeapMemory();
}

#include "platform/ProcessMemory.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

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

void UseMmapForLargeAllocations() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

void ReturnFreedHeapMemory() { malloc_trim(0); }

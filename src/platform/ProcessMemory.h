#pragma once
// How much memory the process holds for itself, and the two heap settings that
// keep that figure honest. The texture trimmer compares this against its
// budget, so it counts private resident memory (RssAnon) only: the GL driver's
// shared libraries alone would otherwise fill most of a 64 MB budget with an
// empty window.

#include <cstdint>
#include <string>

// Private resident bytes of this process now; 0 when they cannot be read.
uint64_t PrivateResidentMemory();

// Tests replace the reading with one of their own. Returns the previous probe;
// nullptr restores the reading of /proc/self/status.
using MemoryProbe = uint64_t (*)();
MemoryProbe SetMemoryProbe(MemoryProbe probe);

// The RssAnon line of a /proc/<pid>/status text, in bytes; 0 when it is missing
// or malformed.
uint64_t ParseRssAnon(const std::string& statusText);

// At start-up: texture-sized blocks (128 KiB and up) get mappings of their own,
// so freeing a picture's pixels gives the memory back at once.
void UseMmapForLargeAllocations();

// After a trim pass freed something: small freed blocks otherwise stay in the
// heap and keep counting as resident.
void ReturnFreedHeapMemory();

// While pictures load one after another, each needs the same working memory
// (decoder state, rows, the GL driver's copies): kept, the next picture takes
// it as it is, where memory handed back would be faulted in again, page by
// page, with every core told each time it goes. Keeping lifts the start-up
// settings (blocks up to 32 MiB come from the heap, whose top is not given
// back); ending the keep restores them and gives back what is free. Only a
// change does anything.
void KeepFreedMemory(bool keep);

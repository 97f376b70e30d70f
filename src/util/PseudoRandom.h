#pragma once
// The process's one pseudo-random generator, in the range the effects and the
// layout were tuned for: 0 to 32767. The program never seeds it, so every run
// draws the same sequence; tests seed it, or make a generator of their own, to
// know what comes next.

#include <cstdint>

constexpr int PseudoRandomMax = 32767;

class PseudoRandom {
 public:
  constexpr explicit PseudoRandom(uint32_t seed = 1) : state_(seed) {}

  void Seed(uint32_t seed) { state_ = seed; }
  // The next value, 0 to PseudoRandomMax.
  int Next();

 private:
  uint32_t state_;
};

// The next value of the process's generator.
int Random();
// Restarts the process's generator from seed (1 is where it starts).
void SeedRandom(uint32_t seed);

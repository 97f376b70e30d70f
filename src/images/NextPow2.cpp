/*
 * Rounds up by smearing the top bit of n - 1 into all lower bits: 600 becomes 1023, then 1024.
 */
#include "images/NextPow2.h"

#include <algorithm>

#include "runtime/RuntimeValues.h"

int NextPow2(int n) {
  unsigned v = static_cast<unsigned>(n) - 1;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1);
}

int NextPow2Clamped(int n) { return std::min(NextPow2(n), g_runtime.EffectiveMaxTextureSize); }

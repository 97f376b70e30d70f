#pragma once
// The DCT scale a picture is decoded at for a box.

// The coarsest DCT scale (8, 4, 2 or 1) whose decode still covers the box in
// both directions. JPEG decodes round up, so when the shifted size covers the
// box the decode does too.
inline int ScaleForBox(int originalWidth, int originalHeight, int width, int height) {
  for (int shift = 3; shift > 0; --shift) {
    if ((originalWidth >> shift) >= width && (originalHeight >> shift) >= height) return 1 << shift;
  }
  return 1;
}

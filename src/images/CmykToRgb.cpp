/*
 * Turns inverted CMYK rows into RGB by scaling each of C, M and Y by K.
 */
#include "images/CmykToRgb.h"

void CmykRowToRgb(const unsigned char* cmyk, unsigned char* rgb, int width) {
  for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    const unsigned c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    // Example: C 200 with K 255 gives R 200; any K of 0 gives black.
    rgb[0] = static_cast<unsigned char>(c * k / 255);
    rgb[1] = static_cast<unsigned char>(m * k / 255);
    rgb[2] = static_cast<unsigned char>(y * k / 255);
  }
}

#include "widgets/FilmStripLayout.h"

float FilmStripBandHeight(int thumbSize, int rows) {
  const float t = thumbSize;
  if (rows <= 0) return 1.5f * t + 16;
  // The first row is full size, each further one three quarters of the one
  // before, except the last, which repeats its neighbour's size.
  float sum = t, row = t;
  for (int k = 2; k <= rows; ++k) {
    if (k < rows) row *= 0.75f;
    sum += row;
  }
  return 1.5f * t + 8 + sum + 16;
}

bool PlaceStripEntry(const FilmStripGeometry& strip, float offset, StripPlace* place) {
  const float t = strip.thumbSize, half = strip.width / 2, reach = (1 + strip.border) * t;
  float x = (strip.thumbSize * 3 / 2) * offset, y = 0, s = 1;
  for (int k = 1; k < strip.rows; ++k) {
    if (x < -half - reach * s) {
      y -= s * t;
      x = (x + 1.2f * strip.width + reach * s) * 0.75f;
      s *= 0.75f;
    }
    if (x > half + reach * s) {
      y += s * t;
      x = (x - 1.2f * strip.width - reach * s) * 0.75f;
      s *= 0.75f;
    }
  }
  *place = {x, y, s};
  return -half - reach <= x && x <= half + reach;
}

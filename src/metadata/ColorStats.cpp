#include "metadata/ColorStats.h"

#include <algorithm>

namespace {

constexpr int kPicks = 8;
constexpr int kCompared = 8;  // letters 9 to 11 of a signature take no part in distances

// constexpr so that the hue table below is worked out while compiling.
constexpr double HueOfChannels(double r, double g, double b) {
  const double mx = std::max({r, g, b});
  const double mn = std::min({r, g, b});
  if (mx == mn) return -1;
  const double range = mx - mn;
  // A minimum shared by red and another channel counts as red's; one shared by
  // green and blue as green's.
  if (r == mn) return 3 - (g - b) / range;
  if (g == mn) return 5 - (b - r) / range;
  return 1 - (r - g) / range;
}

constexpr HueTable BuildHueTable() {
  HueTable table{};
  for (int blue = 0; blue < 32; ++blue) {
    for (int green = 0; green < 32; ++green) {
      for (int red = 0; red < 32; ++red) {
        const double r = red / 31.0, g = green / 31.0, b = blue / 31.0;
        int bin = kGreyHueBin;
        if (std::max({r, g, b}) >= 0.1) {
          const double hue = HueOfChannels(r, g, b);
          if (hue >= 0) bin = static_cast<int>(hue * 2.5);
        }
        table[blue << 10 | green << 5 | red] = bin;
      }
    }
  }
  return table;
}

}  // namespace

// Filled once before main. Not constexpr: 32768 entries of floating-point work
// exceed clang's default limit on compile-time evaluation.
const HueTable HueBinTable = BuildHueTable();

double HueOf(double r, double g, double b) { return HueOfChannels(r, g, b); }

void AddColorSamples(ColorStats& stats, const uint8_t* pixels, int pixelCount) {
  if (stats.averaged) return;
  uint64_t red = 0, green = 0, blue = 0;
  for (int i = 0; i < pixelCount; ++i, pixels += 3) {
    red += pixels[0];
    green += pixels[1];
    blue += pixels[2];
    ++stats.bins[HueBinTable[(pixels[2] >> 3) << 10 | (pixels[1] >> 3) << 5 | (pixels[0] >> 3)]];
  }
  stats.red += red;
  stats.green += green;
  stats.blue += blue;
  if (pixelCount > 0) stats.count += static_cast<uint64_t>(pixelCount);
}

void AverageColorStats(ColorStats& stats) {
  if (!stats.averaged && stats.count != 0) {
    stats.red /= stats.count;
    stats.green /= stats.count;
    stats.blue /= stats.count;
  }
  stats.averaged = true;
}

void FinishColorSignature(ColorStats& stats) {
  int length = 0;
  for (int pick = 0; pick < kPicks; ++pick) {
    // Strictly larger only: ties go to the lowest bin, and once every bin is
    // empty the pick is bin 0, "A".
    int best = 0;
    for (int bin = 1; bin < kGreyHueBin; ++bin)
      if (stats.bins[bin] > stats.bins[best]) best = bin;
    const char letter = static_cast<char>('A' + best);
    stats.signature[length++] = letter;
    if (pick < 3) stats.signature[length++] = letter;
    stats.bins[best] = 0;
  }
  stats.signature[length] = 0;
  stats.finished = true;
}

int ColorSignatureDistance(ColorStats& a, ColorStats& b) {
  if (!a.finished) FinishColorSignature(a);
  if (!b.finished) FinishColorSignature(b);
  int table[kCompared + 1][kCompared + 1];
  for (int i = 0; i <= kCompared; ++i) {
    table[i][0] = i;
    table[0][i] = i;
  }
  for (int i = 1; i <= kCompared; ++i) {
    for (int j = 1; j <= kCompared; ++j) {
      // Neighbouring bins count as the same letter.
      const int gap = a.signature[i - 1] - b.signature[j - 1];
      const int substitution = (gap >= -1 && gap <= 1) ? 0 : 1;
      table[i][j] = std::min({table[i - 1][j] + 1, table[i][j - 1] + 1,
                              table[i - 1][j - 1] + substitution});
    }
  }
  return table[kCompared][kCompared];
}

double AverageHue(const ColorStats& stats) {
  // Only the channels' ratios matter, so sums and averages give the same hue.
  const double hue = HueOf(stats.red / 255.0, stats.green / 255.0, stats.blue / 255.0);
  return hue < 0 ? 0 : hue;
}

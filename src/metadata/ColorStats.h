#pragma once
// A picture's colour record: a histogram of hues, the 11-letter signature made
// from its fullest hue bins, and the average red, green and blue. It is filled
// once while the picture is first decoded and then kept in the library.

#include <array>
#include <cstdint>

constexpr int kHueBinCount = 17;  // 16 hues, and one bin for grey or dark pixels
constexpr int kGreyHueBin = 16;
constexpr int kSignatureLetters = 11;

struct ColorStats {
  // Counters and sums are 64-bit: a large PNG is sampled at full size, and
  // 32-bit sums would wrap past about 16.8 million pixels.
  int64_t bins[kHueBinCount] = {};
  char signature[20] = {};
  // Channel sums while sampling; the averages 0 to 255 once `averaged` is set.
  uint64_t red = 0;
  uint64_t green = 0;
  uint64_t blue = 0;
  uint64_t count = 0;
  bool finished = false;  // the signature has been made
  bool averaged = false;  // red, green and blue are averages; no more samples
};

// The hue bin (0 to 16) of every colour reduced to five bits a channel, at
// (B >> 3) << 10 | (G >> 3) << 5 | (R >> 3). Built once, by the compiler, so
// it is whole before any picture is sampled.
using HueTable = std::array<int32_t, 32768>;
extern const HueTable HueBinTable;

// Adds `pixelCount` RGB pixels (3 bytes each) unless the record is averaged.
void AddColorSamples(ColorStats& stats, const uint8_t* pixels, int pixelCount);

// Turns the channel sums into averages (once; a record without samples keeps zeros).
void AverageColorStats(ColorStats& stats);

// Makes the signature from bins 0 to 15 and empties the eight bins it picks.
void FinishColorSignature(ColorStats& stats);

// Tolerant edit distance (0 to 8) of the first eight signature letters;
// finishes either record first when it is not finished.
int ColorSignatureDistance(ColorStats& a, ColorStats& b);

// Hue (0 to 6) of the record's average colour; 0 when the channels are equal.
double AverageHue(const ColorStats& stats);

// Hexcone hue 0 to 6 of channels 0 to 1, or a negative value for a grey.
double HueOf(double r, double g, double b);

/*
 * Checks colour statistics. Pixels are binned by hue through HueBinTable, AddColorSamples adds up
 * bin counts and channel sums, AverageColorStats turns the sums into means, and
 * FinishColorSignature turns the fullest bins into an eleven-letter signature that
 * ColorSignatureDistance compares. The tests also show that a record already marked finished and
 * averaged takes no more samples, and that distance finishes an unfinished record itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "metadata/ColorStats.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Builds the table index from the top five bits of each channel, with blue highest, so pure red
// (255,0,0) reads entry 31.
int BinOf(Rgb c) {
  return HueBinTable[(c.b >> 3) << 10 | (c.g >> 3) << 5 | (c.r >> 3)];
}

// A picture of `width` x `height` pixels, sampled row by row as the loader does.
struct Band {
  Rgb colour;
  int rows;
};
// Each band becomes one row of `width` identical RGB triples, fed to AddColorSamples once per row.
// With the width fixed, a band's weight is its row count.
ColorStats SamplePicture(const std::vector<Band>& bands, int width) {
  ColorStats stats;
  for (const Band& band : bands) {
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), {band.colour.r, band.colour.g, band.colour.b});
    for (int y = 0; y < band.rows; ++y) AddColorSamples(stats, row.data(), width);
  }
  return stats;
}

// Setting both flags makes the functions under test treat the record as a stored signature rather
// than one still being sampled. snprintf cuts a text longer than the field.
ColorStats WithSignature(const char* signature) {
  ColorStats stats;
  snprintf(stats.signature, sizeof stats.signature, "%s", signature);
  stats.finished = stats.averaged = true;
  return stats;
}

}  // namespace

TEST(ColorStats, HueTableEntries) {
  const struct {
    Rgb colour;
    int bin;
  } cases[] = {
      {{255, 0, 0}, 15},   {{255, 8, 0}, 0},    {{255, 0, 8}, 14},   {{255, 255, 0}, 2},
      {{0, 255, 0}, 5},    {{0, 255, 255}, 7},  {{0, 0, 255}, 10},   {{255, 0, 255}, 12},
      {{255, 128, 0}, 1},  {{128, 128, 128}, 16}, {{24, 24, 0}, 16}, {{32, 0, 0}, 15},
      {{0, 0, 0}, 16},     {{255, 255, 255}, 16},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BinOf(c.colour), c.bin) << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
}

TEST(ColorStats, SolidAndTwoColourPictures) {
  const struct {
    std::vector<Band> bands;
    const char* signature;
    uint64_t red, green, blue;
  } cases[] = {
      {{{{255, 0, 0}, 10}}, "PPAAAAAAAAA", 255, 0, 0},
      {{{{0, 255, 0}, 10}}, "FFAAAAAAAAA", 0, 255, 0},
      {{{{0, 0, 255}, 10}}, "KKAAAAAAAAA", 0, 0, 255},
      {{{{128, 128, 128}, 10}}, "AAAAAAAAAAA", 128, 128, 128},
      // Blue fuller than yellow: blue first; the means are the weighted means.
      {{{{0, 0, 255}, 6}, {{255, 255, 0}, 4}}, "KKCCAAAAAAA", 102, 102, 153},
      // Equally full bins: the lower bin is picked first.
      {{{{0, 255, 255}, 5}, {{255, 128, 0}, 5}}, "BBHHAAAAAAA", 127, 191, 127},
      // Dark pixels fill bin 16, which never enters the signature.
      {{{{10, 10, 10}, 9}, {{255, 0, 255}, 1}}, "MMAAAAAAAAA", 34, 9, 34},
  };
  for (const auto& c : cases) {
    // The width is 7 in every case, so the means follow the row counts. Six blue rows and four
    // yellow give red 4*255/10 = 102 and blue 6*255/10 = 153. Nine rows of 10 and one of magenta
    // give red (90+255)/10 = 34, truncated.
    ColorStats stats = SamplePicture(c.bands, 7);
    AverageColorStats(stats);
    FinishColorSignature(stats);
    EXPECT_STREQ(stats.signature, c.signature);
    EXPECT_EQ(stats.red, c.red);
    EXPECT_EQ(stats.green, c.green);
    EXPECT_EQ(stats.blue, c.blue);
    EXPECT_TRUE(stats.finished);
  }
}

TEST(ColorStats, SignatureTakesEightPicksAndEmptiesThem) {
  ColorStats stats;
  stats.bins[5] = 40;
  stats.bins[9] = 30;
  stats.bins[16] = 1000;
  // A pick empties its bin as it is taken, so bins[5] is back to 0. Bin 16 holds the most yet is
  // never picked and keeps its count.
  FinishColorSignature(stats);
  EXPECT_STREQ(stats.signature, "FFJJAAAAAAA");
  EXPECT_EQ(stats.bins[5], 0);
  EXPECT_EQ(stats.bins[16], 1000);

  ColorStats tie;
  tie.bins[3] = tie.bins[7] = 9;
  tie.bins[1] = 2;
  FinishColorSignature(tie);
  EXPECT_STREQ(tie.signature, "DDHHBBAAAAA");

  ColorStats full;
  for (int b = 0; b < 16; ++b) full.bins[b] = 100 + b;
  FinishColorSignature(full);
  // With all sixteen bins filled, the eight fullest, 15 down to 8, come in falling order. The
  // first three are written twice and the next five once, eleven letters in all.
  EXPECT_STREQ(full.signature, "PPOONNMLKJI");
}

TEST(ColorStats, NothingSampledGivesLettersAAndZeroAverages) {
  ColorStats stats;
  AverageColorStats(stats);
  EXPECT_TRUE(stats.averaged);
  FinishColorSignature(stats);
  EXPECT_STREQ(stats.signature, "AAAAAAAAAAA");
  EXPECT_EQ(stats.red + stats.green + stats.blue, 0u);
  EXPECT_EQ(AverageHue(stats), 0.0);
}

TEST(ColorStats, StoredOrAveragedRecordTakesNoSamples) {
  ColorStats stored = WithSignature("KKCCAAAAAAA");
  stored.red = 10;
  const uint8_t pixels[] = {255, 0, 0, 0, 255, 0};
  // A finished record ignores new pixels: its sums, count and bins stay as set.
  AddColorSamples(stored, pixels, 2);
  EXPECT_EQ(stored.red, 10u);
  EXPECT_EQ(stored.count, 0u);
  for (int64_t bin : stored.bins) EXPECT_EQ(bin, 0);
  AverageColorStats(stored);
  EXPECT_EQ(stored.red, 10u);
}

TEST(ColorStats, SumsDoNotWrapOnLargePictures) {
  // 20 million white pixels: past the point where 32-bit sums would wrap.
  ColorStats stats = SamplePicture({{{255, 255, 255}, 5000}}, 4000);
  // 4000 by 5000 white pixels make each channel sum 20,000,000 * 255 = 5,100,000,000, more than
  // the 4,294,967,295 a 32-bit sum can hold.
  AverageColorStats(stats);
  EXPECT_EQ(stats.count, 20000000u);
  EXPECT_EQ(stats.red, 255u);
  EXPECT_EQ(stats.blue, 255u);
}

TEST(ColorStats, SignatureDistance) {
  const struct {
    const char* a;
    const char* b;
    int distance;
  } cases[] = {
      {"KKCCDEFGHIJ", "KKCCDEFGHIJ", 0},
      {"AAAAAAAAAAA", "BBBBBBBBBBB", 0},  // neighbouring letters count as the same
      {"AAAAAAAAAAA", "CCCCCCCCCCC", 8},
      {"KKCCDEFGHIJ", "KKCCDEFGPPP", 0},  // letters 9 to 11 take no part
      {"AAPPAAAAAAA", "PPAAAAAAAAA", 4},  // the two ends of red do not match
      {"KKCCAAAAAAA", "CCKKAAAAAAA", 4},
      {"FFJJAAAAAAA", "FFJJMAAAAAA", 1},
  };
  // The cases fit one point per position among the first eight whose letters are more than one
  // apart; A and P are not neighbours. Each pair is checked both ways, so argument order must not
  // matter.
  for (const auto& c : cases) {
    ColorStats a = WithSignature(c.a), b = WithSignature(c.b);
    EXPECT_EQ(ColorSignatureDistance(a, b), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(ColorSignatureDistance(b, a), c.distance) << c.b << " " << c.a;
  }
}

TEST(ColorStats, DistanceFinishesUnfinishedRecords) {
  ColorStats sampled = SamplePicture({{{0, 0, 255}, 3}}, 5);
  ColorStats blue = WithSignature("KKAAAAAAAAA");
  EXPECT_EQ(ColorSignatureDistance(sampled, blue), 0);
  EXPECT_TRUE(sampled.finished);
  EXPECT_STREQ(sampled.signature, "KKAAAAAAAAA");
  EXPECT_EQ(sampled.bins[10], 0);
}

TEST(ColorStats, AverageHueUsesChannelRatiosOnly) {
  ColorStats averages;
  averages.red = 200;
  averages.green = 100;
  averages.blue = 50;
  averages.averaged = true;
  ColorStats sums;
  sums.red = 2000;
  sums.green = 1000;
  sums.blue = 500;
  sums.count = 10;
  // The sums record has no averaged flag and count 10, so it holds ten times the averages record,
  // yet both give 1/3: only the 200:100:50 ratio counts. Equal channels give 0 and pure blue gives
  // 4.
  EXPECT_DOUBLE_EQ(AverageHue(averages), 1.0 / 3);
  EXPECT_DOUBLE_EQ(AverageHue(sums), 1.0 / 3);

  ColorStats grey;
  grey.red = grey.green = grey.blue = 77;
  EXPECT_EQ(AverageHue(grey), 0.0);
  ColorStats blue;
  blue.blue = 255;
  EXPECT_DOUBLE_EQ(AverageHue(blue), 4.0);
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "images/JPEGLoader.h"
#include "metadata/ColorStats.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"

// A grey-scale JPEG decodes to one component a pixel; its rows are never given
// to the sampler, so its colour is stored as letters A and averages 0, 0, 0.
TEST(ColorStats, GreyscaleJpegIsNotSampled) {
  TestFolder folder;
  const std::string path = folder.File("grey.jpg");
  ASSERT_EQ(std::system(("convert -size 16x8 xc:gray60 -colorspace Gray '" + path + "'").c_str()), 0);
  JPEGLoader loader(Utf8ToUtf16(path), 1, false);
  ASSERT_EQ(loader.GetComponents(), 1);
  ColorStats stats;
  std::vector<uint8_t> row(static_cast<size_t>(loader.GetWidth() * loader.GetComponents()));
  int rows = 0;
  while (loader.GetCurrentRow() < loader.GetHeight() && loader.ReadRow(row.data())) {
    ++rows;
    if (loader.GetComponents() == 3) AddColorSamples(stats, row.data(), loader.GetWidth());
  }
  EXPECT_EQ(rows, 8);
  AverageColorStats(stats);
  FinishColorSignature(stats);
  EXPECT_STREQ(stats.signature, "AAAAAAAAAAA");
  EXPECT_EQ(stats.red, 0u);
  EXPECT_EQ(stats.green, 0u);
  EXPECT_EQ(stats.blue, 0u);
}

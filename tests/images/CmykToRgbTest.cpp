#include <gtest/gtest.h>

#include <vector>

#include "images/CmykToRgb.h"

TEST(CmykRowToRgb, MultipliesEachInkByBlack) {
  struct Case {
    unsigned char cmyk[4];
    unsigned char rgb[3];
  } cases[] = {
      {{255, 255, 255, 255}, {255, 255, 255}},  // no ink at all: white
      {{255, 255, 255, 0}, {0, 0, 0}},          // full black
      {{0, 0, 0, 255}, {0, 0, 0}},              // full C, M and Y
      {{200, 100, 50, 128}, {100, 50, 25}},
      {{1, 254, 128, 254}, {0, 253, 127}},  // truncated, never rounded up past the product
  };
  for (const Case& c : cases) {
    unsigned char rgb[3] = {};
    CmykRowToRgb(c.cmyk, rgb, 1);
    EXPECT_EQ(std::vector<unsigned char>(rgb, rgb + 3), std::vector<unsigned char>(c.rgb, c.rgb + 3));
  }
}

TEST(CmykRowToRgb, ConvertsARowInPlace) {
  std::vector<unsigned char> row = {255, 0, 255, 255, 10, 20, 30, 255, 255, 255, 255, 51};
  CmykRowToRgb(row.data(), row.data(), 3);
  row.resize(9);
  EXPECT_EQ(row, (std::vector<unsigned char>{255, 0, 255, 10, 20, 30, 51, 51, 51}));
}

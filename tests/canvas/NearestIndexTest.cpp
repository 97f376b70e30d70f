#include "canvas/NearestIndex.h"

#include <gtest/gtest.h>

#include "CanvasFixture.h"

namespace {

// Random layouts on a coarse lattice, so that equal distances are common, and
// queries on a finer one, inside and far outside the layout.
void ExpectSameAnswersAsTheScan(float spacing, int span, float cell, uint32_t seed) {
  PseudoRandom random(seed);
  TestCanvas canvas;
  const int count = 1 + random.Next() % 400;
  for (int i = 0; i < count; ++i)
    canvas.Add((random.Next() % span - span / 2) * spacing, (random.Next() % span - span / 2) * spacing);
  const NearestIndex index(canvas.images, cell);
  for (int q = 0; q < 500; ++q) {
    const float x = (random.Next() % (4 * span) - 2 * span) * spacing / 2;
    const float y = (random.Next() % (4 * span) - 2 * span) * spacing / 2;
    ASSERT_EQ(index.Find(x, y), ScanNearestImage(canvas.images, x, y))
        << "seed " << seed << " query " << x << "," << y;
  }
}

}  // namespace

TEST(NearestIndex, SameAnswerAsTheScanOnRandomLayoutsTiesIncluded) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    ExpectSameAnswersAsTheScan(100, 10, 100, seed);   // crowded, many ties
    ExpectSameAnswersAsTheScan(100, 200, 100, seed);  // sparse
    ExpectSameAnswersAsTheScan(37.5f, 30, 100, seed); // cells and lattice unaligned
    ExpectSameAnswersAsTheScan(0.001f, 50, 100, seed);  // everything in one cell
  }
}

TEST(NearestIndex, EdgeLayouts) {
  TestCanvas empty;
  EXPECT_EQ(NearestIndex(empty.images, 100).Find(3, 4), 0);

  TestCanvas same;
  for (int i = 0; i < 5; ++i) same.Add(50, 50);
  EXPECT_EQ(NearestIndex(same.images, 100).Find(-1e6f, 7), 0);

  TestCanvas huge;
  huge.Add(0, 0);
  huge.Add(3e30f, 0);
  huge.Add(-2, 1);
  const NearestIndex index(huge.images, 100);
  for (float x : {0.0f, 2e30f, -1.0f, 1e20f})
    EXPECT_EQ(index.Find(x, 0), ScanNearestImage(huge.images, x, 0)) << x;
}

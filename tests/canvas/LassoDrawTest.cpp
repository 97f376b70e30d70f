#include <gtest/gtest.h>

#include "canvas/Lasso.h"
#include "support/GlTest.h"

class LassoDrawTest : public GlTest {};

// The outline is a red line, closed from the last point to the first, and
// nothing inside it is filled.
TEST_F(LassoDrawTest, RedClosedOutlineOnly) {
  Lasso lasso;
  for (auto [x, y] : {std::pair{-60, -40}, {60, -40}, {60, 40}, {-60, 40}}) lasso.AddPoint(x, y);
  lasso.Draw();
  auto reddest = [this](int x0, int y0, int x1, int y1) {
    int best = 0;
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) {
        const Rgba8 p = Pixel(x, y);
        if (p.g == 0 && p.b == 0 && p.r > best) best = p.r;
      }
    return best;
  };
  const int cx = Width / 2, cy = Height / 2;
  EXPECT_GT(reddest(cx - 2, cy - 42, cx + 2, cy - 38), 100);  // top edge
  EXPECT_GT(reddest(cx + 58, cy - 2, cx + 62, cy + 2), 100);  // right edge
  EXPECT_GT(reddest(cx - 62, cy - 2, cx - 58, cy + 2), 100);  // closing edge, last to first
  const Rgba8 inside = Pixel(cx, cy);
  EXPECT_EQ(inside.r, 0);
  const Rgba8 outside = Pixel(cx + 100, cy);
  EXPECT_EQ(outside.r, 0);
}

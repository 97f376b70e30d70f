#include <gtest/gtest.h>

#include <cmath>

#include "widgets/ProgressOverlay.h"

// Without texts a progress box needs no window.

TEST(ProgressPhaseTest, StripesStepByATenthAndWrap) {
  ProgressOverlay box(1, u"", u"");
  for (int i = 0; i < 10; ++i) box.SetProgress(-1);
  float phase = box.Progress();
  EXPECT_LT(std::min(phase, 1 - phase), 1e-4);  // about 0, either side of the wrap
  EXPECT_GE(phase, 0);
  EXPECT_LT(phase, 1);
  box.SetProgress(0.3f);
  EXPECT_FLOAT_EQ(box.Progress(), 0.3f);
  box.SetProgress(-1);
  EXPECT_NEAR(box.Progress(), 0.4f, 1e-6);
}

TEST(ProgressPhaseTest, BarTakesFractionsAndIgnoresNegatives) {
  ProgressOverlay box(0, u"", u"");
  box.SetProgress(0.5f);
  box.SetProgress(-1);
  EXPECT_FLOAT_EQ(box.Progress(), 0.5f);
  EXPECT_EQ(box.GetWidth(), 0);  // no size before a text is set
  EXPECT_EQ(box.GetHeight(), 0);
}

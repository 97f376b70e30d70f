/*
 * Draws a white panel at (10, 10) and reads back red to check its shape and shading. Brightness
 * fades from full at the top to 0.55 at the bottom. With a corner radius, each corner is cut to a
 * quarter disc.
 */
#include "widgets/RoundedPanel.h"

#include "WidgetGlTest.h"

namespace {

class RoundedPanelTest : public WidgetGlTest {
 protected:
  // Colour and alpha are all 1, so the red read back is the shading factor times 255.
  void DrawWhitePanel(int width, int height, int radius) {
    RoundedPanel panel;
    panel.width = width;
    panel.height = height;
    panel.cornerRadius = radius;
    panel.r = panel.g = panel.b = 1;
    panel.alpha = 1;
    glTranslatef(10, 10, 0);
    DrawRoundedPanel(panel);
  }
};

}  // namespace

TEST_F(RoundedPanelTest, WithoutCornersOneQuadFadesDownward) {
  DrawWhitePanel(100, 200, 0);
  EXPECT_NEAR(Pixel(60, 10).r, 255, 2);
  // Halfway down the fade is (1 + 0.55) / 2 × 255, about 198.
  EXPECT_NEAR(Pixel(60, 110).r, 255 * (1 + 0.55) / 2, 3);
  EXPECT_NEAR(Pixel(60, 209).r, 255 * 0.55, 3);
  EXPECT_EQ(Pixel(60, 210).r, 0);
  EXPECT_EQ(Pixel(110, 100).r, 0);
  EXPECT_NEAR(Pixel(109, 100).r, 200, 10);
}

TEST_F(RoundedPanelTest, CornersAreQuarterDiscsAroundTheInnerPoints) {
  DrawWhitePanel(120, 100, 20);
  const struct {
    int x, y;  // from the panel's top-left corner
    int red;
  } cases[] = {
      {1, 1, 0},  // outside the top-left disc
      {118, 1, 0},
      {1, 98, 0},
      {118, 98, 0},
      {8, 8, 255},  // inside it
      {111, 8, 255},
      {60, 1, 255},  // top band
      {8, 91, 140},  // bottom corners at 0.55
      {111, 91, 140},
      {60, 98, 140},
  };
  // 140 in the bottom cases is 0.55 × 255; the tolerance of 8 covers rounding along the fade.
  for (const auto& c : cases) EXPECT_NEAR(Pixel(10 + c.x, 10 + c.y).r, c.red, 8) << c.x << "," << c.y;
}

/*
 * Checks the progress box's size and drawing in a GL window by reading back pixels after Draw. The
 * box keeps a width of 532 and grows by one line height per text set. With a first constructor
 * argument of 0, the bar fills to the progress fraction. With 1, the progress value instead shifts
 * a striped pattern. The drawing tests set the model-view translation themselves before each Draw,
 * so pixel coordinates match the box's placement.
 */
#include "widgets/ProgressOverlay.h"

#include "WidgetGlTest.h"

namespace {

class ProgressOverlayTest : public WidgetGlTest {
 protected:
  // Expected heights follow the global fonts' line heights, so the tests hold for whichever fonts
  // are loaded.
  int TitleHeight() const { return g_fonts.InputFieldFont.LineHeight(); }
  int MessageHeight() const { return g_fonts.StatusLineFont.LineHeight(); }
};

}  // namespace

TEST_F(ProgressOverlayTest, BoxIs532WideAndAsTallAsItsLines) {
  ProgressOverlay box(0, u"Loading folder", u"");
  box.SetTitle(u"Loading folder");
  EXPECT_EQ(box.GetWidth(), 532);
  // 64 pixels of padding plus one line for the title; the message adds its own line below.
  EXPECT_EQ(box.GetHeight(), 64 + TitleHeight());
  box.SetMessage(u"13 of 40 pictures");
  EXPECT_EQ(box.GetHeight(), 64 + TitleHeight() + MessageHeight());
  std::u16string longTitle;
  for (int i = 0; i < 20; ++i) longTitle += u"Searching every folder ";
  box.SetTitle(longTitle);
  EXPECT_EQ(box.GetWidth(), 532);
}

TEST_F(ProgressOverlayTest, BarIsFilledToTheFraction) {
  const struct {
    float fraction;
    int shift;  // the box's left edge, from the window's
    int barEnd;
  } cases[] = {{0.5f, -100, -100 + 16 + 250}, {1, -300, -300 + 16 + 500}, {0, 0, 16}};
  for (const auto& c : cases) {
    ResetGlState(Width, Height);
    glTranslatef(-Width / 2 + c.shift, -Height / 2 + 10, 0);
    ProgressOverlay box(0, u"", u"");
    box.SetTitle(u"Saving");
    box.SetProgress(c.fraction);
    box.Draw();
    // The row 8 pixels into the bar, which starts 8 below the title plus its 8-pixel gap.
    const int y = 10 + 16 + TitleHeight() + 8 + 8;
    // At fraction 0 the bar ends at its margin, so only the unlit check applies.
    if (c.barEnd > 16) {
      EXPECT_GT(Pixel(c.barEnd - 1, y).r, 240) << c.fraction;
      // When the shift puts the box's left part off-window, the check falls back to column 0.
      EXPECT_GT(Pixel(std::max(0, c.shift + 16), y).r, 240) << c.fraction;
    }
    EXPECT_LT(Pixel(c.barEnd, y).r, 20) << c.fraction;
    EXPECT_LT(Pixel(c.barEnd, y - 9).r, 20) << c.fraction;  // 16 pixels tall
  }
}

TEST_F(ProgressOverlayTest, WithoutATitleTheBarStartsEightBelowTheMargin) {
  ProgressOverlay box(0, u"", u"");
  box.SetMessage(u"Reading");
  box.SetProgress(1);
  EXPECT_EQ(box.GetHeight(), 64 + MessageHeight());
  glTranslatef(-100, 10, 0);
  box.Draw();
  // Without a title the bar spans rows 24 to 39 below the box's top: 16 margin plus 8, and 16
  // tall.
  EXPECT_LT(Pixel(50, 10 + 23).r, 20);
  EXPECT_GT(Pixel(50, 10 + 24).r, 240);
  EXPECT_GT(Pixel(50, 10 + 39).r, 240);
  EXPECT_LT(Pixel(50, 10 + 40).r, 20);
}

TEST_F(ProgressOverlayTest, StripesMoveWithThePhase) {
  ProgressOverlay box(1, u"", u"");
  box.SetTitle(u"Searching");
  glTranslatef(-100, 10, 0);
  box.Draw();
  const int y = 10 + 16 + TitleHeight() + 8 + 8;
  std::vector<int> before = RedRow(y);
  box.SetProgress(0.5f);  // half a period: 8 pixels to the right
  ResetGlState(Width, Height);
  glTranslatef(-Width / 2 - 100, -Height / 2 + 10, 0);
  box.Draw();
  std::vector<int> after = RedRow(y);
  int lit = 0;
  for (int x = 0; x < 200; ++x) {
    lit += before[x] > 128;
    // Half a period of 16 pixels shifts each column 8 to the right; a tolerance of 40 allows for
    // edge blending.
    EXPECT_NEAR(after[x + 8], before[x], 40) << x;
  }
  // Between 50 and 150 of 200 bright columns shows the row is striped, not blank or full.
  EXPECT_GT(lit, 50);
  EXPECT_LT(lit, 150);
}

/*
 * Tests the text box and text panel widgets drawn in the status-line font: how text is split into
 * paragraphs, wrapped and shortened, how margins and frame sizes add up, and which pixels the
 * caret and the outlined frame light. Layouts are compared as one line count per paragraph, and
 * heights as multiples of the font's line height. The drawing tests move the GL origin and then
 * read pixels back through the WidgetGlTest helpers.
 */
#include "widgets/TextPanel.h"

#include "WidgetGlTest.h"
#include "widgets/Fonts.h"

namespace {

class TextPanelTest : public WidgetGlTest {
 protected:
  const Font& font = g_fonts.StatusLineFont;
  int LineHeight() const { return font.LineHeight(); }
  // Gives one entry per paragraph, in order, so an empty box yields an empty vector.
  static std::vector<int> LineCounts(const TextBox& box) {
    std::vector<int> counts;
    for (const TextLines& paragraph : box.Paragraphs()) counts.push_back(paragraph.LineCount());
    return counts;
  }
};

}  // namespace

TEST_F(TextPanelTest, ParagraphsAreCutAtNewlinesAndStandHalfALineApart) {
  const int fh = LineHeight();
  ASSERT_GT(fh, 0);
  // Each expected height is one line height per paragraph plus half a line between neighbouring
  // paragraphs. For example, "a\n\nb" makes two one-line paragraphs, so 2 * fh + fh / 2; the empty
  // line and the trailing newline add no paragraph, and empty text gives no paragraph and height
  // 0.
  const struct {
    const char16_t* text;
    std::vector<int> lines;
    int height;
  } cases[] = {
      {u"a\n\nb", {1, 1}, 2 * fh + fh / 2},
      {u"a\nb\n", {1, 1}, 2 * fh + fh / 2},
      {u"one line", {1}, fh},
      {u"", {}, 0},
  };
  for (const auto& c : cases) {
    // With a maximum width of 0, "one line" is expected to stay on a single line.
    TextBox box(font, 0);
    box.SetText(c.text, true);
    EXPECT_TRUE(box.Valid());
    // Streaming the height labels which case failed.
    EXPECT_EQ(LineCounts(box), c.lines) << c.height;
    EXPECT_EQ(box.GetHeight(), c.height);
  }
}

TEST_F(TextPanelTest, WrapsWithTheFontsOwnWidths) {
  const int twoWords = font.Width(u"alpha beta");
  const struct {
    int maxWidth;
    std::vector<int> lines;
  } cases[] = {
      {twoWords + 1, {2}},          // "alpha beta" / "gamma"
      {twoWords, {3}},              // exactly as wide already breaks
      {font.Width(u"alpha beta gamma") + 1, {1}},
  };
  for (const auto& c : cases) {
    // The source has two spaces after "alpha", yet the first line is expected to read "alpha beta"
    // with one space, so the widths measured on the single-spaced words decide where the line
    // breaks.
    TextBox box(u"alpha  beta gamma", font, c.maxWidth);
    EXPECT_EQ(LineCounts(box), c.lines) << c.maxWidth;
    // The box must stay strictly narrower than the limit, which is why the case exactly as wide as
    // "alpha beta" breaks after "alpha" instead.
    EXPECT_LT(box.GetWidth(), c.maxWidth);
    // Each case has a single paragraph, so no half-line gap is added.
    EXPECT_EQ(box.GetHeight(), c.lines[0] * LineHeight());
  }
  TextBox first(u"alpha  beta gamma", font, twoWords + 1);
  EXPECT_EQ(first.Paragraphs()[0].Lines()[0].String(), u"alpha beta");
}

TEST_F(TextPanelTest, LongWordStandsWholeAndUnwrappedTextIsShortened) {
  const std::u16string word = u"Supercalifragilistic";
  // At 50 pixels the long word cannot share a line, so the text becomes "a", the word, "b" (three
  // lines), and the box grows to the word's own width.
  TextPanel panel(u"a " + word + u" b", font, 50);
  panel.margin = 8;
  EXPECT_EQ(LineCounts(panel), std::vector<int>{3});
  EXPECT_EQ(panel.TextBox::GetWidth(), font.Width(word));
  // The panel adds the margin on both sides: 8 * 2 = 16.
  EXPECT_EQ(panel.GetWidth(), font.Width(word) + 16);

  TextBox box(font, 120);
  // With false the paragraph is not wrapped: it stays one line whose drawn width fits in 120 while
  // its String() keeps the full text.
  box.SetText(u"A long paragraph that no 120 pixels could ever hold", false);
  ASSERT_EQ(LineCounts(box), std::vector<int>{1});
  const Text& line = box.Paragraphs()[0].Lines()[0];
  EXPECT_LE(line.Width(), 120);
  EXPECT_EQ(line.String(), u"A long paragraph that no 120 pixels could ever hold");
}

TEST_F(TextPanelTest, EmptyPanelsKeepTheirFrameSize) {
  // Even with no text, a fitted panel measures two margins each way.
  TextPanel fitted(font, 0);
  fitted.SetText(u"", true);
  fitted.margin = 8;
  EXPECT_EQ(fitted.GetWidth(), 16);
  EXPECT_EQ(fitted.GetHeight(), 16);
  TextPanel outlined(u"Hi", font, 0);
  // Without fitting, the width is expected to be 416, which is 400 plus 2 * 8, whatever the text;
  // the height is still one line plus both margins.
  outlined.fitToText = false;
  outlined.margin = 8;
  EXPECT_EQ(outlined.GetWidth(), 416);
  EXPECT_EQ(outlined.GetHeight(), LineHeight() + 16);
}

TEST_F(TextPanelTest, CaretFollowsTheWidestLineAndAnEmptyTextShowsNone) {
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glTranslatef(20, 20, 0);
  TextPanel empty(font, 0);
  empty.SetText(u"", true);
  empty.margin = 10;
  empty.Draw(true);
  // The threshold of 140 sits just above the 0.5 grey clear colour, so only the caret or text
  // could exceed it.
  EXPECT_EQ(LitBounds(140).right, 0);  // nothing brighter than the grey

  glClear(GL_COLOR_BUFFER_BIT);
  TextPanel panel(u"Caret\nafter the widest", font, 0);
  panel.margin = 10;
  panel.Draw(true);
  // The caret column lies just past the widest line: the 20 translation plus the 10 margin plus
  // the text width. It is sampled from near the top, through the middle, to two pixels above the
  // text's bottom, and either of two adjacent columns may hold it.
  const int x = 20 + 10 + panel.TextBox::GetWidth();
  for (int y : {31, 20 + 10 + panel.TextBox::GetHeight() / 2, 20 + 10 + panel.TextBox::GetHeight() - 2})
    EXPECT_GT(std::max(Pixel(x - 1, y).r, Pixel(x, y).r), 240) << y;
  EXPECT_LT(Pixel(20 + 2, 20 + panel.GetHeight() / 2).r, 60);  // the black box
  // Restores the clear colour that other tests expect.
  glClearColor(0, 0, 0, 0);
}

TEST_F(TextPanelTest, OutlinedPanelIsAWhiteFrame) {
  TextPanel panel(u"Short", font, 0);
  panel.fitToText = false;
  panel.margin = 6;
  glTranslatef(10, 10, 0);
  // Inside the frame, (200, 20) stays black, so the outline is not filled.
  panel.Draw(false);
  EXPECT_GT(Pixel(200, 10).r, 200);
  EXPECT_GT(Pixel(10, 20).r, 200);
  EXPECT_EQ(Pixel(200, 20).r, 0);
  Bounds lit = LitBounds();
  EXPECT_EQ(lit.top, 9);  // the 2-pixel line straddles the edge
  // The bottom edge straddles by one pixel as the top does, hence the + 1 on the exclusive bottom.
  EXPECT_EQ(lit.bottom, 10 + panel.GetHeight() + 1);
}

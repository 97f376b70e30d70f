#include "widgets/TextLayout.h"

#include <gtest/gtest.h>

#include "support/FakeMeasure.h"
#include "util/ShortenMiddle.h"

TEST(FitToWidthTest, ShortensInTheMiddleOnlyWhatIsTooWide) {
  const FakeMeasure measure;
  const struct {
    const char16_t* text;
    int maxWidth;
    const char16_t* shown;
  } cases[] = {
      {u"abcdefghjk", 0, u"abcdefghjk"},    // no limit
      {u"abcdefghjk", 100, u"abcdefghjk"},  // exactly as wide fits
      {u"abcdefghjk", 99, u"ab...hjk"},     // 8 characters are the first to fit
      {u"abcdefghjk", 60, u"a...jk"},
      {u"abcdefghjk", 29, u"abcdefghjk"},   // not even "..." fits: the whole text
      {u"", 10, u""},
  };
  for (const auto& c : cases) {
    std::u16string shown = FitToWidth(measure, c.text, c.maxWidth);
    EXPECT_EQ(shown, std::u16string(c.shown)) << c.maxWidth;
    if (shown != c.text) {
      EXPECT_LE(measure.Width(shown), c.maxWidth);
    }
  }
}

// A path of thousands of characters is fitted with a few measures: one for
// every character dropped froze the program before its first frame.
TEST(FitToWidthTest, ALongTextTakesAFewMeasures) {
  struct CountingMeasure : FakeMeasure {
    int Width(const std::u16string& text) const override {
      ++calls;
      return FakeMeasure::Width(text);
    }
    mutable int calls = 0;
  };
  for (size_t length : {1000u, 5000u}) {
    const std::u16string text = u"Cannot open /" + std::u16string(length, u'x') + u": File name too long";
    const CountingMeasure measure;
    const std::u16string shown = FitToWidth(measure, text, 635);
    EXPECT_EQ(shown.substr(0, 14) + shown.substr(shown.size() - 20), u"Cannot open /x: File name too long");
    // The longest shortening that fits: two units more do not.
    EXPECT_LE(measure.FakeMeasure::Width(shown), 635) << length;
    EXPECT_GT(measure.FakeMeasure::Width(ShortenMiddle(text, static_cast<int>(shown.size()) + 2)), 635) << length;
    EXPECT_LE(measure.calls, 16) << length;
  }
}

TEST(WrapWordsTest, GreedyLinesOfWholeWords) {
  const FakeMeasure measure;
  using Lines = std::vector<std::u16string>;
  const struct {
    const char16_t* text;
    int maxWidth;
    Lines lines;
  } cases[] = {
      // "ab cd" is 45 wide, "ab cd ef" 70.
      {u"ab cd ef", 46, {u"ab cd", u"ef"}},
      {u"ab cd ef", 45, {u"ab", u"cd", u"ef"}},  // a candidate exactly as wide breaks
      {u"ab cd ef", 71, {u"ab cd ef"}},
      {u"abcdefgh ab", 30, {u"abcdefgh", u"ab"}},  // too wide alone: whole, on its own line
      {u"  ab    cd  ", 100, {u"ab cd"}},
      {u"a b c", 16, {u"a", u"b", u"c"}},
      {u"   ", 100, {}},
      {u"", 100, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapWords(measure, c.text, c.maxWidth), c.lines) << c.maxWidth;
}

TEST(StackedHeightTest, HalfALineBetweenParagraphs) {
  EXPECT_EQ(StackedHeight({}, 21), 0);
  EXPECT_EQ(StackedHeight({1}, 21), 21);
  EXPECT_EQ(StackedHeight({1, 1}, 21), 52);  // 21 + 10 + 21
  EXPECT_EQ(StackedHeight({2, 0, 3}, 20), 40 + 10 + 0 + 10 + 60);
}

/*
 * Tests InputField in two ways: without a window, for completion selection and the filter on typed
 * characters, and under GL, for the size and drawing of its box. Selection wraps around both ends
 * of the completion list, and a new or cleared list resets it to -1. The GL fixture draws the
 * field with its corner at (10, 10) over grey, reads the frame back and counts red or white pixels
 * by row. Expected sizes come from the input and list fonts' line heights, margins of 8 after
 * Resize (2 before), 16 added to the width and 32 to the height.
 */
#include "widgets/InputField.h"

#include "WidgetGlTest.h"
#include "widgets/Fonts.h"

// Traced: with three entries, +1 from none selects 0 and +1 from the last, 2, wraps to 0; -1 from
// 0 wraps to 2; with no entries every step leaves -1.
TEST(InputFieldSelection, MovesAndWrapsPastEitherEnd) {
  const struct {
    int count;
    std::vector<int> steps;
    std::vector<int> selected;  // after each step
  } cases[] = {
      {0, {1, -1}, {-1, -1}},
      {3, {1, 1, 1, 1}, {0, 1, 2, 0}},  // from the last, +1 selects the first
      {3, {-1, -1}, {2, 1}},            // from none, -1 selects the last
      {3, {1, -1}, {0, 2}},             // from the first, -1 selects the last
      {1, {1, 1, -1}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    InputField field(0);
    // Only the count matters here, so each completion is the same string.
    field.SetCompletions(std::vector<std::u16string>(c.count, u"x"));
    std::vector<int> selected;
    for (int step : c.steps) {
      int result = field.MoveSelection(step);
      // MoveSelection returns the new index, which must equal Selected().
      EXPECT_EQ(result, field.Selected());
      selected.push_back(result);
    }
    EXPECT_EQ(selected, c.selected) << c.count;
  }
}

TEST(InputFieldSelection, SelectedCompletionIsEmptyWithoutASelection) {
  InputField field(0);
  EXPECT_EQ(field.SelectedCompletion(), u"");
  field.SetCompletions({u"cat", u"car", u"cart"});
  EXPECT_EQ(field.Selected(), -1);
  EXPECT_EQ(field.SelectedCompletion(), u"");
  // From no selection, -1 picks the last entry, "cart".
  field.MoveSelection(-1);
  EXPECT_EQ(field.SelectedCompletion(), u"cart");
  field.SetCompletions({u"dog", u"door"});  // a new list clears the selection
  EXPECT_EQ(field.Selected(), -1);
  EXPECT_EQ(field.SelectedCompletion(), u"");
  field.MoveSelection(1);
  field.ClearCompletions();
  EXPECT_EQ(field.Selected(), -1);
  EXPECT_TRUE(field.Completions().empty());
  EXPECT_EQ(field.SelectedCompletion(), u"");
}

// Rejected are NUL, backspace, tab, carriage return, escape, 0x1f and DEL 0x7f; space, printable
// ASCII, Latin-1 and CJK characters pass.
TEST(InputFieldTyping, ControlCharactersAreNeverTyped) {
  const struct {
    char16_t c;
    bool typed;
  } cases[] = {{u'a', true},    {u' ', true},  {u'~', true},    {u'\u00e9', true}, {u'\u4e2d', true},
               {u'\0', false},  {u'\b', false}, {u'\t', false}, {u'\r', false},     {u'\x1b', false},
               {u'\x1f', false}, {u'\x7f', false}};
  for (const auto& c : cases) EXPECT_EQ(IsTypedCharacter(c.c), c.typed) << static_cast<int>(c.c);
}

namespace {

class InputFieldTest : public WidgetGlTest {
 protected:
  const Font& inputFont = g_fonts.InputFieldFont;
  const Font& listFont = g_fonts.ListFont;

  // The field as the shell has it: built for width 0, resized to the window.
  static InputField ShellField(int windowWidth) {
    InputField field(0);
    field.Resize(windowWidth);
    return field;
  }

  // Draws the field with its top-left corner at (left, Top) over a grey
  // background.
  static constexpr int Left = 10, Top = 10;
  void DrawField(const InputField& field, int left = Left) {
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPushMatrix();
    // The field is drawn at (left, Top) in window pixels; left may be negative so a wide list's
    // right end falls inside the window.
    glTranslatef(static_cast<float>(left), Top, 0);
    field.Draw(false);
    glPopMatrix();
    // The clear colour goes back to black, so a later glClear in a test gives black rather than
    // grey.
    glClearColor(0, 0, 0, 0);
  }

  // The grey the field is drawn over.
  int Background() const { return Pixel(Width - 1, Height - 1).r; }
  static bool Red(Rgba8 p) { return p.r > 200 && p.g < 80 && p.b < 80; }
  static bool White(Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
  // How many pixels of rows [top, bottom) pass the test.
  int Count(int top, int bottom, bool (*test)(Rgba8)) const {
    // The whole frame is read once per call as RGBA bytes; rows outside [0, Height) are clamped
    // away.
    std::vector<uint8_t> frame = ReadFrame(Window());
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, Height); ++y)
      for (int x = 0; x < Width; ++x) {
        const uint8_t* p = &frame[(y * Width + x) * 4];
        count += test({p[0], p[1], p[2], p[3]});
      }
    return count;
  }
};

}  // namespace

// With prompt and text the width is 400 + 2×8 + 16 = 432, and the height counts two input-font
// lines, the margins and 32.
TEST_F(InputFieldTest, BoxEnclosesPromptHintAndInputPanel) {
  const int fh = inputFont.LineHeight(), lh = listFont.LineHeight();
  ASSERT_GT(fh, 0);
  InputField field = ShellField(1280);
  field.SetPrompt(u"Search");
  field.SetText(u"cat");
  // The input panel is never narrower than 400 plus its margins of 8.
  EXPECT_EQ(field.GetWidth(), 400 + 2 * 8 + 16);
  EXPECT_EQ(field.GetHeight(), fh + fh + 2 * 8 + 32);

  const std::u16string hint = u"Words, \"quoted phrases\", -excluded, ~fuzzy, tag:name, path:folder, date:2010";
  // 416 is the panel's 400 plus its two margins of 8, so this hint must widen the box.
  ASSERT_GT(listFont.Width(hint), 416);
  field.SetPromptAndHint(u"Fast Search", hint);
  field.SetText(u"");
  EXPECT_EQ(field.GetWidth(), listFont.Width(hint) + 16);  // the hint widens the box
  // With empty text the input line adds no height: only the prompt and hint lines count.
  EXPECT_EQ(field.GetHeight(), fh + lh + 0 + 2 * 8 + 32);
  field.SetText(u"beach");
  EXPECT_EQ(field.GetWidth(), listFont.Width(hint) + 16);  // and keeps it so
  EXPECT_EQ(field.GetHeight(), fh + lh + fh + 2 * 8 + 32);

  // Setting only the prompt drops the hint as well: the width is back to 432 and neither line
  // counts in the height.
  field.SetPrompt(u"");
  EXPECT_EQ(field.GetWidth(), 432);
  EXPECT_EQ(field.GetHeight(), 0 + 0 + fh + 2 * 8 + 32);
}

TEST_F(InputFieldTest, UnresizedFieldHasTheNarrowMargin) {
  InputField field(0);
  EXPECT_EQ(field.GetWidth(), 0);  // no size before the first text
  EXPECT_EQ(field.GetHeight(), 0);
  field.SetPrompt(u"Go to");
  field.SetText(u"x");
  // Before any Resize the margin is 2: 400 + 4 + 16 = 420 wide.
  EXPECT_EQ(field.GetWidth(), 400 + 2 * 2 + 16);
  EXPECT_EQ(field.GetHeight(), 2 * inputFont.LineHeight() + 2 * 2 + 32);
}

TEST_F(InputFieldTest, TypedTextTooWideIsShownShortenedInTheMiddle) {
  const std::u16string text =
      u"/home/someone/Pictures/2019/Holidays in the mountains with the whole family/IMG_2041.jpg";
  const struct {
    int windowWidth;
    bool shortened;
  } cases[] = {{300, true}, {1280, false}};
  // At window width 300 the single line is cut to within 268 (300 − 32) and to no less than that
  // minus the width of "WW"; at 1280 it keeps its full width, and in both cases the text and the
  // line's string stay whole.
  for (const auto& c : cases) {
    InputField field = ShellField(c.windowWidth);
    field.SetPrompt(u"Go to");
    field.SetText(text);
    EXPECT_EQ(field.GetText(), text);
    const TextBox& box = field.InputPanel();
    ASSERT_EQ(box.Paragraphs().size(), 1u);
    ASSERT_EQ(box.Paragraphs()[0].LineCount(), 1);
    const Text& line = box.Paragraphs()[0].Lines()[0];
    EXPECT_EQ(line.String(), text);
    if (c.shortened) {
      EXPECT_LE(line.Width(), c.windowWidth - 32);
      EXPECT_GT(line.Width(), c.windowWidth - 32 - inputFont.Width(u"WW"));
    } else {
      EXPECT_EQ(line.Width(), inputFont.Width(text));
    }
  }
}

TEST_F(InputFieldTest, ResizeDropsTheTypedTextAndKeepsTheBox) {
  InputField field = ShellField(1280);
  field.SetPrompt(u"Tags");
  field.SetText(u"holiday, beach");
  const int width = field.GetWidth(), height = field.GetHeight();
  // Resize empties the typed text, but the box keeps the size it had.
  field.Resize(800);
  EXPECT_EQ(field.GetText(), u"");
  EXPECT_EQ(field.GetWidth(), width);
  EXPECT_EQ(field.GetHeight(), height);
}

TEST_F(InputFieldTest, WithoutPromptTheHintStarts16PixelsBelowTheTop) {
  InputField field = ShellField(1280);
  field.SetPromptAndHint(u"", u"Hint");
  field.SetText(u"");
  DrawField(field);
  const Bounds drawn = LitBounds(200);

  // The reference hint is drawn alone at (Left + 8, Top + 16) on a black clear, and the top of its
  // lit pixels must match the field's.
  glClear(GL_COLOR_BUFFER_BIT);
  glPushMatrix();
  glTranslatef(Left + 8, Top + 16, 0);
  TextBox(u"Hint", listFont, 0).Draw();
  glPopMatrix();
  const Bounds alone = LitBounds(200);
  ASSERT_GT(alone.bottom, 0);
  EXPECT_EQ(drawn.top, alone.top);

  // The input panel's outline follows 8 pixels below the hint.
  const int outlineTop = Top + 16 + listFont.LineHeight() + 8;
  DrawField(field);
  EXPECT_TRUE(White(Pixel(200, outlineTop)));
  EXPECT_FALSE(White(Pixel(200, outlineTop - 3)));
}

TEST_F(InputFieldTest, CompletionsHangBelowTheInputPanelWithTheSelectedOneInRed) {
  InputField field = ShellField(1280);
  field.SetPrompt(u"Tags");
  field.SetText(u"be");
  field.SetCompletions({u"beach", u"bear", u"bee"});
  // Two steps from no selection leave index 1, "bear", which must be drawn red with no white,
  // while the other entries are white with no red.
  field.MoveSelection(1);
  field.MoveSelection(1);
  DrawField(field);
  const int fh = inputFont.LineHeight(), lh = listFont.LineHeight();
  // Prompt line, hint gap, input line, the margins and 4 more give the list's top, which lies 4
  // pixels above the box's bottom.
  const int listTop = Top + 8 + fh + 8 + 0 + 8 + fh + 2 * 8 + 4;
  EXPECT_EQ(listTop, Top + field.GetHeight() - 4);
  for (int i = 0; i < 3; ++i) {
    const int top = listTop + 2 + i * lh, bottom = top + lh;
    EXPECT_GT(Count(top, bottom, White) + Count(top, bottom, Red), 20) << i;
    if (i == 1)
      EXPECT_EQ(Count(top, bottom, White), 0);
    else
      EXPECT_EQ(Count(top, bottom, Red), 0) << i;
  }
  // The list's panel: 3 lines and 4 pixels high, from 8 pixels right of the
  // input panel (whose right end lies beyond this window).
  const int listLeft = Left + 16, listBottom = listTop + 3 * lh + 4;
  // Dark just inside the panel's bottom and left edges, background just outside them.
  EXPECT_LT(Pixel(listLeft + 20, listBottom - 1).r, 100);
  EXPECT_EQ(Pixel(listLeft + 20, listBottom).r, Background());
  EXPECT_LT(Pixel(listLeft, listBottom - 10).r, 100);
  EXPECT_EQ(Pixel(listLeft - 1, listBottom - 10).r, Background());
}

// An empty first completion leaves only the 4-pixel strip inside the box, with no panel below it.
TEST_F(InputFieldTest, ListWhoseFirstCompletionIsEmptyIsOnlyAStrip) {
  InputField field = ShellField(1280);
  field.SetPrompt(u"Tags");
  field.SetText(u"x");
  field.SetCompletions({u"", u"second"});
  DrawField(field);
  const int boxBottom = Top + field.GetHeight();
  const int x = Left + 100;
  EXPECT_LT(Pixel(x, boxBottom - 1).r, 100);       // the 4-pixel strip inside the box's bottom
  EXPECT_EQ(Pixel(x, boxBottom).r, Background());  // no panel below the box
  // An entry that draws nothing takes no line: the second stands in the first's place.
  EXPECT_GT(Count(boxBottom - 2, boxBottom - 2 + listFont.LineHeight(), White), 20);
}

TEST_F(InputFieldTest, LongCompletionIsShortenedToTheList) {
  InputField field = ShellField(1280);
  field.SetPrompt(u"Go to");
  field.SetText(u"");
  const std::u16string longName =
      u"/home/someone/Pictures/2019/Holidays in the mountains with the whole family and friends/IMG_2041.jpg";
  // The list's text is cut to the input panel's width minus 24; the name must exceed that by more
  // than 50 for the cut to show.
  const int limit = field.InputPanel().GetWidth() - 24;
  ASSERT_GT(listFont.Width(longName), limit + 50);
  field.SetCompletions({longName});
  // Far enough left that the list's right end lies in this narrow window.
  const int left = -150;
  DrawField(field, left);
  const int listTop = Top + field.GetHeight() - 4;
  // Text starts 8 + 8 + 4 pixels right of the field's left edge.
  const int textLeft = left + 8 + 8 + 4;
  ASSERT_LT(textLeft + limit, Width - 40);
  int right = 0;
  std::vector<uint8_t> frame = ReadFrame(Window());
  // Scans the first list line for red above 200 and keeps the rightmost lit x + 1, which must lie
  // within 30 pixels short of the limit.
  for (int y = listTop + 2; y < listTop + 2 + listFont.LineHeight(); ++y)
    for (int x = 0; x < Width; ++x)
      if (frame[(y * Width + x) * 4] > 200) right = std::max(right, x + 1);
  EXPECT_LE(right, textLeft + limit);
  EXPECT_GT(right, textLeft + limit - 30);
}

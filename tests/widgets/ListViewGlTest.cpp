// The side list and its rows drawn with the real fonts under Xvfb.

#include "WidgetGlTest.h"
#include "images/Image.h"
#include "support/FixedListRow.h"
#include "widgets/Fonts.h"
#include "widgets/ListView.h"
#include "util/TextConversion.h"

namespace {

class ListViewGlTest : public WidgetGlTest {
 protected:
  void SetUp() override {
    WidgetGlTest::SetUp();
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // Draws the list as the shell does, from the screen centre; at full slide
  // unless asked otherwise.
  static bool DrawList(ListView& list, bool settled = true) {
    if (settled) list.slideIn.current = 1;
    glLoadIdentity();
    return list.Draw();
  }
  static bool White(Rgba8 p) { return p.r > 230 && p.g > 230 && p.b > 230; }
  static bool Red(Rgba8 p) { return p.r > 180 && p.g < 80 && p.b < 80; }
  // Whether any pixel of row y between x0 and x1 passes the test.
  template <typename Test>
  bool AnyInRow(int y, int x0, int x1, Test test) const {
    for (int x = x0; x < x1; ++x)
      if (test(Pixel(x, y))) return true;
    return false;
  }

  static int TextRowHeight() { return g_fonts.ListFont.LineHeight(); }
};

}  // namespace

TEST_F(ListViewGlTest, RowsMeasureTheirTextInTheListFont) {
  const int line = g_fonts.ListFont.LineHeight();
  ASSERT_GT(line, 0);
  auto picture = std::make_unique<Image>(Image::Detached{}, u"/home/me/pictures/beach.jpg", 0, false, false, false, u"");
  const std::u16string longName(200, u'w');
  ListView list(u"Title", Width, Height, ListLeft);
  list.AddFileRow(1, picture.get());
  list.AddDirRow(u"sub");
  list.AddTagRow(2, u"sea", u"Sea (3)");
  list.AddHistoryRow(3, longName);
  list.AddSeparator(u"Section");
  list.AddBlankSeparator();
  const struct {
    int row, width, height;
  } cases[] = {
      {0, g_fonts.ListFont.Width(u"beach.jpg"), line}, {1, g_fonts.ListFont.Width(u"<sub>"), line},
      {2, g_fonts.ListFont.Width(u"Sea (3)"), line},   {4, g_fonts.ListFont.Width(u"Section"), line + 11},
      {5, 0, 11},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list.Row(c.row).GetWidth(), c.width) << c.row;
    EXPECT_EQ(list.Row(c.row).GetHeight(), c.height) << c.row;
  }
  // Shortened to half the screen, while its text stays whole.
  EXPECT_LE(list.Row(3).GetWidth(), Width / 2);
  EXPECT_GT(list.Row(3).GetWidth(), Width / 2 - 20);
  EXPECT_EQ(list.Row(3).GetText(), longName);
  EXPECT_EQ(list.TitleHeight(), g_fonts.ListTitleFont.LineHeight());
}

// A row is rendered when it is first drawn: building a list of thousands of
// rows renders none, drawing it renders its page, and a row measures the
// same before and after.
TEST_F(ListViewGlTest, RowsAreRenderedWhenFirstDrawn) {
  auto textures = [] {
    int count = 0;
    for (GLuint name = 1; name < 20000; ++name) count += glIsTexture(name) ? 1 : 0;
    return count;
  };
  ListView list(u"Tags", Width, Height, ListLeft);
  const int before = textures();
  for (int i = 0; i < 3000; ++i) list.AddTagRow(i, u"tag " + Utf8ToUtf16(std::to_string(i)), u"");
  EXPECT_EQ(textures(), before);
  const int width = list.Row(1).GetWidth(), height = list.Row(1).GetHeight();
  DrawList(list);
  const int page = Height / TextRowHeight() + 1;
  EXPECT_GT(textures(), before + page / 2);
  EXPECT_LE(textures(), before + page + 2);
  EXPECT_EQ(list.Row(1).GetWidth(), width);
  EXPECT_EQ(list.Row(1).GetHeight(), height);
}

TEST_F(ListViewGlTest, DrawsTitleRowsHoverBarAndThumb) {
  ListView list(u"Tags", Width, Height, ListLeft);
  for (int i = 0; i < 40; ++i) list.AddTagRow(i, u"tag" + std::u16string(1, u'a' + i % 26), u"");
  list.Row(2).SetSelected(true);
  const int top = list.TitleHeight(), row = TextRowHeight();
  ASSERT_TRUE(list.UpdateHover(100, top + row + 1));
  EXPECT_EQ(list.hovered, 1);
  DrawList(list);

  // Left list, margin 8: rows from x 16 to 208, the bar from 212 to 220.
  EXPECT_TRUE(AnyInRow(top / 2, 16, 120, Red)) << "title";
  EXPECT_TRUE(White(Pixel(200, top + row + row / 2))) << "hover bar";
  EXPECT_FALSE(White(Pixel(200, top + row / 2)));
  EXPECT_TRUE(AnyInRow(top + 2 * row + row / 2, 16, 100, Red)) << "selected row";
  EXPECT_TRUE(AnyInRow(top + row / 2, 16, 100, White)) << "plain row";
  EXPECT_TRUE(White(Pixel(216, top + 2))) << "thumb";
  EXPECT_FALSE(White(Pixel(216, Height - 10)));
  EXPECT_FALSE(White(Pixel(222, top + 2)));
  // The panel darkens up to its outer edge at 8 + 192 + 28.
  EXPECT_LT(Pixel(225, Height - 4).r, 90);
  EXPECT_GT(Pixel(229, Height - 4).r, 100);
}

TEST_F(ListViewGlTest, SeparatorLineLiesBelowItsTitle) {
  ListView list(u"", Width, Height, ListRight);
  list.AddSeparator(u"Section");
  list.AddBlankSeparator();
  DrawList(list);
  const int line = g_fonts.ListFont.LineHeight() + 6;
  // Right list: rows from W - 8 - 192 - 20 = 100 to 292.
  EXPECT_TRUE(White(Pixel(110, line)));
  EXPECT_TRUE(White(Pixel(285, line)));
  EXPECT_FALSE(White(Pixel(110, line + 3)));
  EXPECT_TRUE(White(Pixel(110, line + 5 + 6)));  // the blank one's, 6 below its top
  EXPECT_TRUE(AnyInRow(line / 2, 150, 250, White)) << "title centred";
  EXPECT_FALSE(AnyInRow(line / 2, 100, 140, White));
}

TEST_F(ListViewGlTest, SlidesInFromItsEdgeOverTheFirstFrames) {
  ListView list(u"", Width, Height, ListLeft);
  list.AddRow(std::make_unique<FixedListRow>(&list, 0, 0, 20));
  EXPECT_TRUE(DrawList(list, false));
  // At the start the panel stands 192 pixels toward the left edge.
  EXPECT_LT(Pixel(225 - 192, Height - 4).r, 90);
  EXPECT_GT(Pixel(229 - 192, Height - 4).r, 100);
  bool moving = true;
  for (int frame = 0; frame < 30 && moving; ++frame) moving = DrawList(list, false);
  EXPECT_FALSE(moving);
  EXPECT_EQ(list.slideIn.current, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_FALSE(DrawList(list, false));
  EXPECT_LT(Pixel(225, Height - 4).r, 90);
}

TEST_F(ListViewGlTest, ClickSelectsADirectoryRowAndHoverBarsOnlyRowsWithIds) {
  ListView list(u"", Width, Height, ListLeft);
  list.AddDirRow(u"sub");
  list.AddSeparator(u"Section");
  const int row = TextRowHeight();
  EXPECT_EQ(list.HitTest(100, row / 2, false), DirectoryRow);
  EXPECT_FALSE(list.Row(0).IsSelected());
  EXPECT_EQ(list.HitTest(100, row / 2, true), DirectoryRow);
  EXPECT_TRUE(list.Row(0).IsSelected());
  EXPECT_EQ(list.GetSelectedTexts(), std::vector<std::u16string>{u"sub"});

  list.UpdateHover(100, row + 2);
  EXPECT_EQ(list.hovered, 1);
  DrawList(list);
  EXPECT_FALSE(White(Pixel(200, row + 2))) << "a separator gets no hover bar";
}

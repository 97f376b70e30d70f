#include "widgets/Table.h"

#include <gtest/gtest.h>

#include "support/FakeMeasure.h"
#include "widgets/IconColumn.h"
#include "widgets/TextLayout.h"

namespace {

// A text cell as the table sees one, laid out with the fake measure: words
// wrapped at its width, lines 20 pixels apart.
class FakeTextCell : public TableColumn {
 public:
  FakeTextCell(std::u16string text, int width) : text_(std::move(text)) { SetWidth(width); }
  void Draw() const override {}
  int GetWidth() const override {
    int width = 0;
    for (const auto& line : lines_) width = std::max(width, measure_.Width(line));
    return width;
  }
  int GetHeight() const override { return static_cast<int>(lines_.size()) * measure_.LineHeight(); }
  void SetWidth(int width) override {
    lines_ = width == 0 ? std::vector<std::u16string>{text_} : WrapWords(measure_, text_, width);
  }

 private:
  FakeMeasure measure_;
  std::u16string text_;
  std::vector<std::u16string> lines_;
};

// n words of "abcd" (40 pixels) joined by blanks: 45 n - 5 pixels on one line.
std::u16string Words(int n) {
  std::u16string text;
  for (int i = 0; i < n; ++i) text += i ? u" abcd" : u"abcd";
  return text;
}

void AddText(Table& table, const std::u16string& text, int flags = 0) {
  table.AddCell(std::make_unique<FakeTextCell>(text, 0), flags);
}

}  // namespace

TEST(TableLayoutTest, EmptyTableHasNoSize) {
  Table table(300);
  EXPECT_EQ(table.GetWidth(), 0);
  EXPECT_EQ(table.GetHeight(), 0);
  EXPECT_TRUE(table.GetColumnWidths().empty());
}

TEST(TableLayoutTest, ColumnsAreAsWideAsTheirWidestCell) {
  Table table(0);
  AddText(table, u"abc");  // 30
  AddText(table, u"ab");   // 20
  table.AddRow();
  AddText(table, u"a");         // 10
  AddText(table, u"abcdefg", CellRightAligned);  // 70
  table.AddRow();
  AddText(table, u"abcdefghjk");  // a longer first column only
  EXPECT_EQ(table.GetColumnWidths(), (std::vector<int>{100, 70}));
  EXPECT_EQ(table.GetWidth(), 170);
  EXPECT_EQ(table.GetHeight(), 20 + 4 + 20 + 4 + 20);
}

TEST(TableLayoutTest, OverWideTableNarrowsItsWidestColumnOnce) {
  const struct {
    int maxWidth;
    int label, value;  // words of each cell
    std::vector<int> widths;
    int height;
  } cases[] = {
      // 85 + 265 = 350 over 300: the value column may take 265 - 12 = 253,
      // its six words re-wrap to five on the first line (220) and one below.
      {300, 2, 6, {85, 220}, 40},
      // 3 over: narrowed by 1 at least, which breaks the last word off.
      {347, 2, 6, {85, 220}, 40},
      // Under the limit, nothing changes.
      {350, 2, 6, {85, 265}, 20},
      // No limit, nothing changes.
      {0, 2, 6, {85, 265}, 20},
  };
  for (const auto& c : cases) {
    Table table(c.maxWidth);
    AddText(table, Words(c.label));
    AddText(table, Words(c.value));
    table.Layout();
    EXPECT_EQ(table.GetColumnWidths(), c.widths) << c.maxWidth;
    EXPECT_EQ(table.GetHeight(), c.height) << c.maxWidth;
  }
}

TEST(TableLayoutTest, LimitWiderColumnOfTheExample) {
  // A 100-pixel column and a 400-pixel one within 300: the 400-pixel one may
  // take 400 - 200 / 4 = 350 and re-wraps there (seven words, 310 pixels, and
  // two); the table stays wider than 300.
  Table table(300);
  AddText(table, u"abcdefghjk");
  AddText(table, Words(9));
  table.AddRow();
  AddText(table, u"ab");
  AddText(table, u"abcd");
  Table unlimited(0);
  AddText(unlimited, u"abcdefghjk");
  AddText(unlimited, Words(9));
  EXPECT_EQ(unlimited.GetColumnWidths(), (std::vector<int>{100, 400}));
  table.Layout();
  EXPECT_EQ(table.GetColumnWidths(), (std::vector<int>{100, 310}));
  EXPECT_EQ(table.GetWidth(), 410);
  EXPECT_EQ(table.GetHeight(), 40 + 4 + 20);
}

TEST(TableLayoutTest, NarrowingStopsAtTenPixels) {
  const struct {
    int maxWidth;
    int iconSize, width;
    int expected;
  } cases[] = {
      {1, 1, 11, 10},   // 11 - 10 / 4 would be 9
      {1, 1, 13, 10},   // 13 - 3
      {1, 12, 0, 12},   // an icon cell stays one icon wide
      {1, 1, 8, 8},     // already below 10: not widened
      {19, 1, 20, 19},  // one over: narrowed by 1
  };
  for (const auto& c : cases) {
    Table table(c.maxWidth);
    table.AddIcons({1}, c.iconSize, 0, c.width);
    EXPECT_EQ(table.GetColumnWidths(), std::vector<int>{c.width ? c.width : c.iconSize});
    table.Layout();
    EXPECT_EQ(table.GetColumnWidths(), std::vector<int>{c.expected}) << c.width << " within " << c.maxWidth;
  }
}

TEST(IconColumnTest, IconsWrapAtTheCellWidth) {
  const std::vector<GLuint> five = {1, 2, 3, 4, 5};
  const struct {
    size_t icons;
    int width;
    int expectedWidth, expectedHeight;
  } cases[] = {
      {5, 40, 40, 32},  // 3 icons (the last reaching past 40) and 2
      {5, 0, 80, 16},   // all on one line
      {5, 5, 16, 48},   // never narrower than one icon; a second icon still starts within it
      {4, 48, 48, 16},  // the fourth icon would start past 48, but there is none
      {0, 40, 40, 16},  // no icons: one line
  };
  for (const auto& c : cases) {
    IconColumn column(std::vector<GLuint>(five.begin(), five.begin() + c.icons), 16, c.width);
    EXPECT_EQ(column.GetWidth(), c.expectedWidth) << c.icons << " icons in " << c.width;
    EXPECT_EQ(column.GetHeight(), c.expectedHeight) << c.icons << " icons in " << c.width;
  }
}

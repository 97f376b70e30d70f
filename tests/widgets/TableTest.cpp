/*
 * Builds tables from real fonts and icon textures and checks their layout and drawn pixels. A
 * column is as wide as its widest cell, and rows are 4 pixels apart. Drawing puts 8 pixels between
 * columns, which GetWidth does not count. An over-wide table is narrowed by Layout, which re-wraps
 * the text in its wide column.
 */
#include "widgets/Table.h"

#include "WidgetGlTest.h"
#include "images/TextureList.h"
#include "widgets/Fonts.h"

namespace {

class TableTest : public WidgetGlTest {
 protected:
  // An opaque white square icon.
  GLuint WhiteIcon() {
    // 16 × 16 pixels of four bytes, each 255: opaque white.
    std::vector<uint8_t> white(16 * 16 * 4, 255);
    return icons_.Create(white.data(), 16, 16, GL_RGBA);
  }

 private:
  // Holds the textures WhiteIcon creates for the test's duration.
  TextureList icons_;
};

}  // namespace

TEST_F(TableTest, ColumnsFollowTheWidestLabelAndValueOfTheRealFonts) {
  const Font& title = g_fonts.ImageDetailTitleFont;
  const Font& value = g_fonts.ImageDetailFont;
  Table table(0);
  table.AddText(u"Size", title, CellRightAligned, 0);
  table.AddText(u"4000 x 3000 pixels", value, 0, 0);
  table.AddRow();
  table.AddText(u"Modified", title, CellRightAligned, 0);
  table.AddText(u"May 2", value, 0, 0);
  const int labels = std::max(title.Width(u"Size"), title.Width(u"Modified"));
  const int values = std::max(value.Width(u"4000 x 3000 pixels"), value.Width(u"May 2"));
  EXPECT_EQ(table.GetColumnWidths(), (std::vector<int>{labels, values}));
  EXPECT_EQ(table.GetWidth(), labels + values);
  // Two lines of the value font plus the 4-pixel gap between rows.
  EXPECT_EQ(table.GetHeight(), 2 * value.LineHeight() + 4);

  glTranslatef(10, 10, 0);
  table.Draw();
  Bounds lit = LitBounds();
  // Drawing places values after the labels and an 8-pixel gap, so the lit right edge lies within
  // 10 pixels of that end.
  EXPECT_LE(lit.right, 10 + labels + 8 + values);
  EXPECT_GT(lit.right, 10 + labels + 8 + values - 10);
}

TEST_F(TableTest, OverWideValueReWrapsWithinTheNarrowedColumn) {
  const Font& font = g_fonts.ImageDetailFont;
  const std::u16string value = u"holiday beach sunset family summer sea sand waves evening";
  const int label = font.Width(u"Tags"), whole = font.Width(value);
  ASSERT_GT(whole, 300);
  Table table(300);
  table.AddText(u"Tags", font, 0, 0);
  table.AddText(value, font, 0, 0);
  table.Layout();
  std::vector<int> widths = table.GetColumnWidths();
  EXPECT_EQ(widths[0], label);
  // The overflow is label + whole − 300, and the value column ends up narrower than whole minus a
  // quarter of it.
  EXPECT_LT(widths[1], whole - (label + whole - 300) / 4);
  EXPECT_EQ(table.GetHeight(), 2 * font.LineHeight());
}

TEST_F(TableTest, RightAlignedCellEndsAtItsColumnsEdge) {
  GLuint icon = WhiteIcon();
  ResetGlState(Width, Height);
  glTranslatef(-Width / 2 + 10, -Height / 2 + 10, 0);
  Table table(0);
  table.AddIcons({icon}, 16, 0, 0);
  // Three icons make column 1 48 wide; in row 1, two make column 0 32 wide.
  table.AddIcons({icon, icon, icon}, 16, 0, 0);  // column 1 is 48 wide
  table.AddRow();
  table.AddIcons({icon, icon}, 16, 0, 0);  // column 0 is 32 wide
  table.AddIcons({icon}, 16, CellRightAligned, 0);
  table.Draw();
  // Row 1 starts 16 + 4 below row 0; its right cell ends at 32 + 8 + 48.
  const int y = 10 + 20 + 8;
  EXPECT_EQ(Pixel(10 + 40 + 32 - 1, y).r, 0);
  EXPECT_GT(Pixel(10 + 40 + 32, y).r, 240);
  EXPECT_GT(Pixel(10 + 88 - 1, y).r, 240);
  EXPECT_EQ(Pixel(10 + 88, y).r, 0);
  // Column 0 is 32 wide, but row 0's single icon there ends at 16. Column 1 starts at 40.
  EXPECT_EQ(Pixel(10 + 16, 10 + 8).r, 0);  // row 0's first column holds one icon
  EXPECT_GT(Pixel(10 + 40, 10 + 8).r, 240);
}

TEST_F(TableTest, IconsWrapIntoLines) {
  GLuint icon = WhiteIcon();
  ResetGlState(Width, Height);
  glTranslatef(-Width / 2, -Height / 2, 0);
  Table table(0);
  // At a cell width of 40, the third icon starts at 32 and reaches 48; the other two wrap to a
  // second line ending at 32.
  table.AddIcons(std::vector<GLuint>(5, icon), 16, 0, 40);
  table.Draw();
  Bounds lit = LitBounds();
  EXPECT_EQ(lit.right, 48);  // three icons on the first line
  EXPECT_EQ(lit.bottom, 32);
  EXPECT_GT(Pixel(31, 24).r, 240);  // two on the second
  EXPECT_EQ(Pixel(33, 24).r, 0);
}

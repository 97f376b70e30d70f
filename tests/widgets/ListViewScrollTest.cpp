// Scrolling, paging and hit-testing of the side list, without a window: rows
// of fixed heights, no title (so rows start at the top edge), the default
// 8-pixel edge margin and the 192-pixel minimum panel width.

#include <gtest/gtest.h>

#include "support/FixedListRow.h"
#include "widgets/ListView.h"

namespace {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 240;
// Left list: rows from x 16 to 208, scroll bar hits from 208 to 228.
constexpr float LeftRowX = 100;
constexpr float LeftBarX = 218;

struct List {
  explicit List(int count, int rowHeight = 20, int side = ListLeft)
      : view(u"", ScreenWidth, ScreenHeight, side) {
    for (int i = 0; i < count; ++i) AddRow(i, rowHeight);
  }
  void AddRow(int id, int height) { view.AddRow(std::make_unique<FixedListRow>(&view, id, 0, height)); }
  ListView view;
};

}  // namespace

// 100 rows of 20 pixels on a 240-pixel screen: 12 rows fill a page exactly.
TEST(ListViewScrollTest, PagingWalksWholePagesAndStopsWithTheLastRowsFillingThePanel) {
  List list(100);
  ListView& view = list.view;
  const int down[] = {11, 22, 33, 44, 55, 66, 77, 88, 88};
  for (int expected : down) {
    view.PageDown();
    EXPECT_EQ(view.firstVisible, expected);
  }
  const int up[] = {77, 66, 55, 44, 33, 22, 11, 0, 0};
  for (int expected : up) {
    view.PageUp();
    EXPECT_EQ(view.firstVisible, expected);
  }
}

TEST(ListViewScrollTest, WheelMovesFiveRowsANotchButNoFurtherThanTheRowsBelowTheEdge) {
  const struct {
    int first, notches, expected;
  } cases[] = {
      {0, 1, 5},    {0, 3, 5},     // down: at most the five rows counted below the edge
      {86, 1, 89},  {89, 1, 89},   // only three rows reach the edge, then none
      {40, -1, 35}, {40, -2, 30},  // up: five a notch
      {3, -1, 0},
  };
  for (const auto& c : cases) {
    List list(100);
    list.view.firstVisible = c.first;
    list.view.Wheel(c.notches);
    EXPECT_EQ(list.view.firstVisible, c.expected) << "from " << c.first << ", " << c.notches << " notches";
  }
}

TEST(ListViewScrollTest, ThumbDragFollowsThePointerAndStaysWithinTheList) {
  // The track is 240 - 16 pixels long for 100 rows.
  const struct {
    float dy;
    int start, expected;
  } cases[] = {
      {112, 0, 50}, {22.4f, 10, 20}, {-500, 40, 0}, {5000, 0, 88}, {0, 95, 88},
  };
  for (const auto& c : cases) {
    List list(100);
    list.view.ScrollTo(c.dy, c.start);
    EXPECT_EQ(list.view.firstVisible, c.expected) << c.dy << " from " << c.start;
  }
}

TEST(ListViewScrollTest, HitTestAnswersRowsEdgesAndTheScrollBar) {
  const struct {
    int side;
    float x, y;
    int expected;
  } cases[] = {
      {ListLeft, 7, 50, HitCloseList},       {ListLeft, 8, 50, HitNothing},
      {ListLeft, LeftRowX, 50, 2},           {ListLeft, 205, 239, 11},
      {ListLeft, 16, 50, HitNothing},        {ListLeft, 229, 50, HitOutside},
      {ListLeft, LeftBarX, 10, HitThumb},    {ListLeft, LeftBarX, 0, HitNothing},
      {ListRight, 632, 50, HitCloseList},    {ListRight, 411, 50, HitOutside},
      {ListRight, 500, 50, 2},               {ListRight, 620, 10, HitThumb},
  };
  for (const auto& c : cases) {
    List list(100, 20, c.side);
    EXPECT_EQ(list.view.HitTest(c.x, c.y, true), c.expected) << "side " << c.side << " at " << c.x << ", " << c.y;
    EXPECT_EQ(list.view.firstVisible, 0);
  }
}

TEST(ListViewScrollTest, ScrollBarBesideTheThumbPagesWithOrWithoutAClick) {
  // Row 0 first: the thumb spans 12 / 100 of the 232-pixel track, 0 to 27.
  for (bool click : {true, false}) {
    List list(100);
    EXPECT_EQ(list.view.HitTest(LeftBarX, 100, click), HitNothing);
    EXPECT_EQ(list.view.firstVisible, 11);
    EXPECT_EQ(list.view.HitTest(LeftBarX, 20, click), HitNothing);  // the thumb moved down past 20
    EXPECT_EQ(list.view.firstVisible, 0);
  }
}

TEST(ListViewScrollTest, HitTestFollowsTheFirstVisibleRow) {
  List list(100);
  list.view.firstVisible = 40;
  EXPECT_EQ(list.view.HitTest(LeftRowX, 5, false), 40);
  EXPECT_EQ(list.view.HitTest(LeftRowX, 235, false), 51);
}

TEST(ListViewScrollTest, ClickOnASeparatorFoldsAndUnfoldsItsSection) {
  // Untitled separators (11 pixels without a font) around three rows.
  List list(0);
  ListView& view = list.view;
  view.AddSeparator(u"");
  for (int id = 10; id < 13; ++id) list.AddRow(id, 20);
  view.AddSeparator(u"");
  list.AddRow(20, 20);
  ASSERT_EQ(view.RowCount(), 6);

  EXPECT_EQ(view.HitTest(LeftRowX, 5, false), SeparatorRow);
  EXPECT_EQ(view.HitTest(LeftRowX, 5, true), HitSectionFold);
  EXPECT_EQ(view.RowCount(), 6);
  EXPECT_EQ(view.HitTest(LeftRowX, 15, false), SeparatorRow);  // the second one moved up
  EXPECT_EQ(view.HitTest(LeftRowX, 25, false), 20);
  EXPECT_EQ(view.HitTest(LeftRowX, 50, false), HitNothing);

  EXPECT_EQ(view.HitTest(LeftRowX, 5, true), HitSectionFold);
  EXPECT_EQ(view.HitTest(LeftRowX, 15, false), 10);
  EXPECT_EQ(view.HitTest(LeftRowX, 75, false), SeparatorRow);
  EXPECT_EQ(view.HitTest(LeftRowX, 90, false), 20);
}

TEST(ListViewScrollTest, ScrollingWalksSkipFoldedRows) {
  // A folded section of 1,000 rows between two short ones.
  List list(0);
  ListView& view = list.view;
  for (int id = 0; id < 5; ++id) list.AddRow(id, 20);
  view.AddSeparator(u"");
  for (int id = 100; id < 1100; ++id) list.AddRow(id, 20);
  view.AddSeparator(u"");
  for (int id = 2000; id < 2020; ++id) list.AddRow(id, 20);
  view.HitTest(LeftRowX, 105, true);
  ASSERT_EQ(view.HitTest(LeftRowX, 120, false), SeparatorRow);
  EXPECT_EQ(view.HitTest(LeftRowX, 135, false), 2000);

  // The page holds rows 0 to 4, both separators and rows 2000 to 2005.
  view.PageDown();
  EXPECT_EQ(view.HitTest(LeftRowX, 5, false), 2005);
  view.PageUp();
  EXPECT_EQ(view.firstVisible, 0);
  view.EnsureVisible(view.RowCount() - 1);
  EXPECT_EQ(view.HitTest(LeftRowX, 235, false), 2019);
}

TEST(ListViewScrollTest, HoverSkipsRowsWithoutIdAndReportsChanges) {
  List list(0);
  list.AddRow(5, 20);
  list.AddRow(NoListRow, 20);
  list.AddRow(7, 20);
  ListView& view = list.view;
  EXPECT_TRUE(view.UpdateHover(LeftRowX, 10));
  EXPECT_EQ(view.hovered, 0);
  EXPECT_FALSE(view.UpdateHover(LeftRowX, 15));
  EXPECT_TRUE(view.UpdateHover(LeftRowX, 30));
  EXPECT_EQ(view.hovered, -1);
  EXPECT_TRUE(view.UpdateHover(LeftRowX, 50));
  EXPECT_EQ(view.hovered, 2);
  EXPECT_TRUE(view.UpdateHover(LeftRowX, 200));
  EXPECT_EQ(view.hovered, -1);
}

TEST(ListViewScrollTest, MoveHoverStepsOverRowsWithoutIdAndKeepsTheRowShown) {
  List list(0);
  ListView& view = list.view;
  for (int i = 0; i < 30; ++i) list.AddRow(i % 3 == 1 ? NoListRow : i, 20);
  EXPECT_EQ(view.MoveHover(1), 0);    // nothing hovered: the first row of the page
  EXPECT_EQ(view.MoveHover(1), 2);    // row 1 has no id
  EXPECT_EQ(view.MoveHover(5), 9);
  EXPECT_EQ(view.MoveHover(100), 29);
  EXPECT_EQ(view.firstVisible, 18);   // rows 18 to 29 fill the panel
  EXPECT_EQ(view.MoveHover(-3), 24);
  EXPECT_EQ(view.MoveHover(-100), 0);
  EXPECT_EQ(view.firstVisible, 0);
}

TEST(ListViewScrollTest, EnsureVisibleEndsForEveryKindOfRow) {
  List list(0);
  ListView& view = list.view;
  for (int i = 0; i < 50; ++i) list.AddRow(i, 20);
  list.AddRow(50, 1000);  // taller than the panel
  for (int i = 51; i < 60; ++i) list.AddRow(i, 20);

  view.EnsureVisible(30);
  EXPECT_EQ(view.firstVisible, 19);
  view.EnsureVisible(5);
  EXPECT_EQ(view.firstVisible, 5);
  view.EnsureVisible(50);
  EXPECT_EQ(view.firstVisible, 50);
  for (int index : {-1, 60, 1000}) {
    view.EnsureVisible(index);
    EXPECT_EQ(view.firstVisible, 50);
  }
}

TEST(ListViewScrollTest, EmptyListScrollsNowhereAndHitsNothing) {
  List list(0);
  ListView& view = list.view;
  view.PageDown();
  view.PageUp();
  view.Wheel(3);
  view.Wheel(-3);
  view.ScrollTo(100, 0);
  view.ClampScroll();
  view.EnsureVisible(0);
  EXPECT_EQ(view.firstVisible, 0);
  EXPECT_EQ(view.HitTest(LeftBarX, 100, true), HitNothing);
  EXPECT_EQ(view.HitTest(LeftRowX, 100, true), HitNothing);
  EXPECT_EQ(view.MoveHover(1), -1);
  EXPECT_FALSE(view.UpdateHover(LeftRowX, 10));
  EXPECT_EQ(view.GetSectionOfId(0), -1);
  EXPECT_EQ(view.GetTextOfId(0), u"");
}

TEST(ListViewScrollTest, ListThatFitsStaysAtItsFirstRow) {
  List list(5);
  list.view.PageDown();
  EXPECT_EQ(list.view.firstVisible, 0);
  list.view.Wheel(1);
  EXPECT_EQ(list.view.firstVisible, 0);
  list.view.ScrollTo(200, 0);
  EXPECT_EQ(list.view.firstVisible, 0);
}

TEST(ListViewScrollTest, LongListScrollsToItsEndAndHitsItsLastRow) {
  List list(100000);
  ListView& view = list.view;
  view.EnsureVisible(99999);
  EXPECT_EQ(view.firstVisible, 99988);
  EXPECT_EQ(view.HitTest(LeftRowX, 235, false), 99999);
  view.ScrollTo(-224, 99988);
  EXPECT_EQ(view.firstVisible, 0);
}

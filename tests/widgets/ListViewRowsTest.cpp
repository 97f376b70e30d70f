// What the side list's adders make of their arguments and what its queries
// answer, without a window.

#include <gtest/gtest.h>

#include "images/Image.h"
#include "support/FixedListRow.h"
#include "widgets/ListView.h"

namespace {

// Each test's pictures are detached images known only by their path.
std::unique_ptr<Image> Picture(const std::u16string& path) {
  return std::make_unique<Image>(Image::Detached{}, path, 0, false, false, false, u"");
}

using Texts = std::vector<std::u16string>;

}  // namespace

// Ids 0, 1, 7, 8 and 9 return the file name without its folder, the tag name rather than its
// label, and the history string as given; a directory row is found by DirectoryRow and has no
// image.
TEST(ListViewRowsTest, RowsGiveTheirCallersTheWholeNameNotWhatTheyShow) {
  auto inFolder = Picture(u"/home/me/pictures/beach.jpg"), bare = Picture(u"beach2.jpg");
  ListView view(u"Files", 640, 480, ListLeft);
  view.AddFileRow(0, inFolder.get());
  view.AddFileRow(1, bare.get());
  view.AddDirRow(u"holidays");
  view.AddTagRow(7, u"sea", u"Sea (12)");
  view.AddTagRow(8, u"sand", u"");
  view.AddHistoryRow(9, u"Yesterday: /home/me/pictures");
  EXPECT_EQ(view.GetTextOfId(0), u"beach.jpg");
  EXPECT_EQ(view.GetTextOfId(1), u"beach2.jpg");
  EXPECT_EQ(view.GetTextOfId(DirectoryRow), u"holidays");
  EXPECT_EQ(view.GetTextOfId(7), u"sea");
  EXPECT_EQ(view.GetTextOfId(8), u"sand");
  EXPECT_EQ(view.GetTextOfId(9), u"Yesterday: /home/me/pictures");
  EXPECT_EQ(view.Row(0).GetImage(), inFolder.get());
  EXPECT_EQ(view.Row(2).GetImage(), nullptr);
}

// Tag and file rows count sections from 0 and step up at each separator, blank or titled, and
// flagged ids take their row's section. Separators report SeparatorRow, directory rows
// DirectoryRow and history rows HistorySection; an unknown id gives -1.
TEST(ListViewRowsTest, SeparatorsNumberTheSectionsOfFileAndTagRows) {
  auto picture = Picture(u"/p/a.jpg");
  ListView view(u"Tags", 640, 480, ListRight);
  view.AddTagRow(1, u"first", u"");
  view.AddSeparator(u"Second");
  view.AddTagRow(2, u"second", u"");
  view.AddTagRow(2 | 0x10000, u"flagged", u"");
  view.AddBlankSeparator();
  view.AddFileRow(3, picture.get());
  view.AddDirRow(u"sub");
  view.AddHistoryRow(4, u"then");
  const struct {
    int id, section;
  } cases[] = {{1, 0}, {SeparatorRow, SeparatorRow}, {2, 1}, {2 | 0x10000, 1},
               {3, 2}, {DirectoryRow, DirectoryRow}, {4, HistorySection}, {5, -1}};
  for (const auto& c : cases) EXPECT_EQ(view.GetSectionOfId(c.id), c.section) << c.id;
}

// A name starting with a dot adds no row, so only the separator and "shown" count, and the
// separator still starts section 1.
TEST(ListViewRowsTest, HiddenTagNamesAddNoRow) {
  ListView view(u"Tags", 640, 480, ListRight);
  view.AddTagRow(1, u".hidden", u"Hidden");
  view.AddSeparator(u"");
  view.AddTagRow(2, u"shown", u"");
  EXPECT_EQ(view.RowCount(), 2);
  EXPECT_EQ(view.GetSectionOfId(1), -1);
  EXPECT_EQ(view.GetSectionOfId(2), 1);
}

// Row 5 is the separator, and file rows take their selection from their picture, so only
// picked.jpg counts among them.
TEST(ListViewRowsTest, SelectedTextsFollowRowOrderAndTheFlagMask) {
  auto picked = Picture(u"/p/picked.jpg"), other = Picture(u"/p/other.jpg");
  picked->selected = true;
  ListView view(u"", 640, 480, ListRight);
  view.AddTagRow(0x10001, u"people", u"");
  view.AddFileRow(5, picked.get());
  view.AddFileRow(6, other.get());
  view.AddTagRow(2, u"places", u"");
  view.AddTagRow(3, u"things", u"");
  view.AddSeparator(u"Section");
  view.AddDirRow(u"sub");
  for (int row : {0, 3, 5, 6}) view.Row(row).SetSelected(true);
  view.Row(2).SetSelected(true);  // a file row's selection is its picture's
  EXPECT_FALSE(view.Row(2).IsSelected());
  EXPECT_FALSE(view.Row(5).IsSelected());

  EXPECT_EQ(view.GetSelectedTexts(), (Texts{u"people", u"picked.jpg", u"places", u"sub"}));
  // A directory row's id, -3, has every high bit set.
  EXPECT_EQ(view.GetSelectedTextsByFlag(0x10000, true), (Texts{u"people", u"sub"}));
  EXPECT_EQ(view.GetSelectedTextsByFlag(0x10000, false), (Texts{u"picked.jpg", u"places"}));
}

// The panel is 192 wide until a row is wider. A right-hand list begins at 640 − (8 + width + 28):
// 412 for 192 and 304 for 300, each pixel inclusive.
TEST(ListViewRowsTest, PanelIsAtLeast192WideAndWidensToItsWidestRow) {
  ListView view(u"", 640, 480, ListRight);
  view.AddRow(std::make_unique<FixedListRow>(&view, 0, 0, 20, 50));
  EXPECT_EQ(view.PanelWidth(), 192);
  EXPECT_TRUE(view.IsOverPanel(640 - (8 + 192 + 28), 0));
  EXPECT_FALSE(view.IsOverPanel(640 - (8 + 192 + 28) - 1, 0));
  view.AddRow(std::make_unique<FixedListRow>(&view, 1, 0, 20, 300));
  view.AddRow(std::make_unique<FixedListRow>(&view, 2, 0, 20, 250));
  EXPECT_EQ(view.PanelWidth(), 300);
  EXPECT_TRUE(view.IsOverPanel(640 - 336, 0));
  EXPECT_FALSE(view.IsOverPanel(640 - 337, 0));

  ListView left(u"", 640, 480, ListLeft);
  // A left-hand list ends at 8 + 192 + 28 = 228 inclusive, and y is not tested, so 1000 still
  // counts as inside.
  EXPECT_TRUE(left.IsOverPanel(228, 1000));
  EXPECT_FALSE(left.IsOverPanel(229, 0));
  // A side value other than the two named ones puts no point over the panel.
  ListView neither(u"", 640, 480, 2);
  EXPECT_FALSE(neither.IsOverPanel(0, 0));
}

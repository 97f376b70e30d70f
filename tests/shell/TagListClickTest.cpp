// Presses on the rows of the tag list: the edge strip closes it, Alt applies
// the row's tag, an open tag or search field takes the row's name, and
// otherwise rows are selected; on the canvas a "View" row selects the
// pictures carrying the selected rows' tags.

#include "views/TagListFixture.h"

#include "support/QueuedEvents.h"
#include "views/TagListRows.h"

namespace {

constexpr int kImage = TagRowValue(TagSectionImage, 0);
constexpr int kUsed = TagRowValue(TagSectionUsed, 0);
constexpr int kPopular = TagRowValue(TagSectionPopular, 0);
constexpr int kView = TagRowValue(TagSectionView, 0);
constexpr int kRecent = TagRowValue(TagSectionRecent, 0);

class TagListClickTest : public TagListFixture {
 protected:
  void Tag(Image* picture, const std::vector<std::u16string>& names) {
    TheDB.AddTags(picture->GetId(), names);
    picture->ClearTagCache();
  }
  void Press(int value, bool ctrl = false, bool alt = false) {
    const auto [x, y] = RowPoint(value);
    browser_->LeftButtonDown(x, y, ctrl, alt);
    browser_->EndDrag(x, y);
  }
  std::vector<int> SelectedRows() const {
    std::vector<int> values;
    const ListView& list = *browser_->rightList;
    for (int i = 0; i < list.RowCount(); ++i)
      if (list.Row(i).IsSelected()) values.push_back(list.Row(i).id);
    return values;
  }
  static void QueueClickAt(int packed) { Click(packed >> 16, packed & 0xffff); }
};

TEST_F(TagListClickTest, TheEdgeStripClosesTheListAndTakesTheKeyboardWithIt) {
  Tag(Picture("a.jpg"), {u"sea"});
  browser_->BuildTagList(false);
  ASSERT_EQ(browser_->listFocus, 2);
  Click(W - 2, CY);
  RunBatch();
  EXPECT_FALSE(browser_->rightList);
  EXPECT_EQ(browser_->listFocus, 0);
}

TEST_F(TagListClickTest, AltAppliesTheRowsTagToTheShownOrTheSelectedPictures) {
  Image* a = Picture("a.jpg", true);
  Image* b = Picture("b.jpg");
  Image* c = Picture("c.jpg", true);
  Tag(b, {u"sea"});
  Tag(c, {u"hill"});
  browser_->BuildTagList(false);
  ASSERT_EQ(browser_->rightList->GetTextOfId(kPopular + 1), u"sea");
  // Through the event loop, with Alt held.
  const auto [x, y] = RowPoint(kPopular + 1);
  RunBatchHolding(KMOD_LALT, QueueClickAt, x << 16 | y);
  EXPECT_EQ(FileTags(a), Names{u"sea"});
  EXPECT_EQ(FileTags(c), (Names{u"hill", u"sea"}));
  EXPECT_EQ(SelectedRows(), std::vector<int>{});
  EXPECT_EQ(Utf16ToUtf8(browser_->statusText.GetText()), "Tagged selected images.");

  browser_->OpenImage(0);
  ASSERT_EQ(browser_->rightList->GetTextOfId(kPopular), u"hill");
  Press(kPopular, false, true);
  EXPECT_EQ(FileTags(a), (Names{u"hill", u"sea"}));
  EXPECT_EQ(FileTags(b), Names{u"sea"});
  EXPECT_EQ(Utf16ToUtf8(browser_->statusText.GetText()), "Tagged current image.");
  EXPECT_EQ(Boxes(), "");
}

// An IPTC keyword of a picture, listed among its suggested tags, is not a tag
// of the library yet: applying it asks first.
TEST_F(TagListClickTest, AnUnknownNameIsAskedAboutBeforeItIsApplied) {
  LibraryOptions options = TheDB.Options();
  options.syncIptc = 0;
  TheDB.SetOptions(options);
  TheDB.GetTagId(u"beach", false);
  Image* picture = IptcPicture("beach.jpg", {"harbour"});
  picture->selected = true;
  browser_->SuggestTags();
  ASSERT_EQ(ListRows(), (Dump{"20000 beach", "--", "30000 harbour"}));
  Answers("Cancel\nOK\n");
  Press(kView, false, true);
  EXPECT_EQ(FileTags(picture), Names{});
  Press(kView, false, true);
  EXPECT_EQ(FileTags(picture), Names{u"harbour"});
  const std::string question = "Insert new tag 'harbour'?";
  EXPECT_EQ(Boxes(), Box("Insert tag", question, "OKCancel", "Cancel") + Box("Insert tag", question, "OKCancel", "OK"));
}

TEST_F(TagListClickTest, AnOpenTagOrSearchFieldTakesTheRowsName) {
  Tag(Picture("a.jpg"), {u"blue sky", u"Paris, France"});
  browser_->BuildTagList(false);
  ASSERT_EQ(browser_->rightList->GetTextOfId(kPopular), u"blue sky");
  const struct {
    InputMode mode;
    int row;
    InputMode newMode;
    const char* text;
  } cases[] = {
      {InputFastSearch, kPopular, InputDeepSearch, "beach \"blue sky\""},
      {InputAddTags, kPopular, InputAddTags, "beach, blue sky"},
      {InputAddTags, kPopular + 1, InputAddTags, "beach, \"Paris, France\""},
  };
  for (const auto& c : cases) {
    browser_->OpenInput(c.mode, u"beach");
    Press(c.row);
    EXPECT_EQ(browser_->inputMode, c.newMode) << c.text;
    EXPECT_EQ(Utf16ToUtf8(browser_->inputField.GetText()), c.text);
    EXPECT_EQ(SelectedRows(), std::vector<int>{});
  }
  EXPECT_EQ(Selection(), std::vector<bool>{false});
}

TEST_F(TagListClickTest, CtrlClickedViewRowsSelectThePicturesOfEitherTag) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg");
  Image* c = Picture("c.jpg");
  Picture("d.jpg");
  Tag(a, {u"cat"});
  Tag(b, {u"dog"});
  Tag(c, {u"cat"});
  browser_->BuildTagList(false);
  ASSERT_EQ(ListRows()[1], "30000 cat");
  ASSERT_EQ(ListRows()[2], "30001 dog");
  Press(kView, true);
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(SelectedRows(), std::vector<int>{kView});
  Press(kView + 1, true);
  EXPECT_EQ(Selection(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(SelectedRows(), std::vector<int>{kView + 1});
  // The rebuilt list's "Image" section lists the tags of the new selection.
  const Dump rows = ListRows();
  EXPECT_EQ(Dump(rows.begin(), rows.begin() + 7), (Dump{"--", "30000 cat", "30001 dog", "--", "0 cat", "1 dog", "--"}));
}

TEST_F(TagListClickTest, OtherRowsAndViewRowsInTheViewerOnlySelectTheRow) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg", true);
  Tag(a, {u"cat"});
  Tag(b, {u"dog"});
  for (int row : {kUsed, kRecent, kPopular}) {
    SCOPED_TRACE(row);
    browser_->rightList.reset();
    browser_->BuildTagList(false);
    Press(row);
    EXPECT_EQ(SelectedRows(), std::vector<int>{row});
    // A second plain press keeps it; a right press with Ctrl flips it.
    Press(row);
    EXPECT_EQ(SelectedRows(), std::vector<int>{row});
    const auto [x, y] = RowPoint(row);
    browser_->RightButtonDown(x, y, true);
    EXPECT_EQ(SelectedRows(), std::vector<int>{});
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true}));
    EXPECT_EQ(browser_->listFocus, 2);
  }

  // In the viewer the suggested tags list the shown picture's IPTC keywords
  // as "View" rows.
  TheDB.GetTagId(u"beach", false);
  IptcPicture("beach.jpg", {"harbour"});
  browser_->OpenImage(2);
  browser_->SuggestTags();
  ASSERT_EQ(browser_->rightList->GetTextOfId(kView), u"harbour");
  Press(kView);
  EXPECT_EQ(SelectedRows(), std::vector<int>{kView});
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false}));
}

}  // namespace

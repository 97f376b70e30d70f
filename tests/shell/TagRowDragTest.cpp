// Rows of the tag list dragged through the real event loop: a press on a row
// and motion drag the rows it left selected until the release, wherever the
// pointer goes; dropped on a picture they tag it (with the right button, its
// cluster); dropped on a row of another tag they are combined into it once the
// user agrees, and never into themselves; a drag holding no tag name does
// nothing; a command during the drag ends it without a drop. The list's scroll
// thumb dragged scrolls it.

#include "views/TagListFixture.h"

#include <algorithm>

#include "canvas/DragMode.h"
#include "runtime/CommandCode.h"
#include "support/QueuedEvents.h"
#include "views/TagListRows.h"

namespace {

constexpr int kView = TagRowValue(TagSectionView, 0);
constexpr int kPopular = TagRowValue(TagSectionPopular, 0);

class TagRowDragTest : public TagListFixture {
 protected:
  // A alone at the lower left, B and C one cluster at the top and the middle.
  void SetUp() override {
    TagListFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    a_ = At(Picture("a.jpg"), -250, 150);
    b_ = At(Picture("b.jpg"), -50, -100);
    c_ = At(Picture("c.jpg"), 50, 0);
  }

  static Image* At(Image* picture, float x, float y) {
    picture->position = picture->drawPosition = picture->home = CanvasPoint{x, y};
    return picture;
  }
  static std::pair<int, int> OnScreen(const Image* picture) {
    return {CX + static_cast<int>(picture->position.x), CY + static_cast<int>(picture->position.y)};
  }
  void Tag(Image* picture, const std::u16string& name) {
    TheDB.AddTags(picture->GetId(), {name});
    picture->ClearTagCache();
  }

  // A row pressed with a button, moved a pixel within it and then to (x, y).
  void QueueDrag(int value, int x, int y, Uint8 button) {
    const auto [rowX, rowY] = RowPoint(value);
    Button(SDL_MOUSEBUTTONDOWN, button, rowX, rowY);
    Motion(rowX, rowY, rowX - 1, rowY, SDL_BUTTON(button));
    Motion(rowX - 1, rowY, x, y, SDL_BUTTON(button));
  }
  // The whole drag and its release in one batch.
  void DropRow(int value, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    QueueDrag(value, x, y, button);
    Button(SDL_MOUSEBUTTONUP, button, x, y);
    RunBatch();
    releaseTime += 1000;
  }
  void DropRow(int value, std::pair<int, int> point, Uint8 button = SDL_BUTTON_LEFT) {
    DropRow(value, point.first, point.second, button);
  }
  int SynonymOf(const char* name) {
    return TheDB.QueryInt("select to_tag from synonym where from_tag=(select rowid from tag where name='%q')",
                          name);
  }
  int TagRow(const char* name) { return TheDB.QueryInt("select rowid from tag where name='%q'", name); }
  // The middle of the section header just above the row of this value.
  std::pair<int, int> HeaderAbove(int value) const {
    const ListView& list = *browser_->rightList;
    const auto [x, y] = RowPoint(value);
    for (int i = 0; i < list.RowCount(); ++i)
      if (list.Row(i).id == value && i > 0 && list.Row(i - 1).id == SeparatorRow)
        return {x, y - list.Row(i).GetHeight() / 2 - list.Row(i - 1).GetHeight() / 2};
    ADD_FAILURE() << "no header above " << std::hex << value;
    return {0, 0};
  }
  bool Folded(int value) const {
    const ListView& list = *browser_->rightList;
    for (int i = 0; i < list.RowCount(); ++i)
      if (list.Row(i).id == value) return list.Row(i).hidden;
    return true;
  }

  Image* a_ = nullptr;
  Image* b_ = nullptr;
  Image* c_ = nullptr;
};

TEST_F(TagRowDragTest, ARowDroppedOnAPictureTagsItOrWithTheRightButtonItsCluster) {
  const struct {
    const char* what;
    const char* tag;
    Uint8 button;
    std::pair<int, int> drop;  // canvas point
    std::vector<bool> tagged;
  } cases[] = {
      {"left button on B", "dog", SDL_BUTTON_LEFT, {-50, -100}, {false, true, false}},
      {"left button on empty canvas", "cow", SDL_BUTTON_LEFT, {-250, -150}, {false, false, false}},
      {"right button on B: B and C", "elk", SDL_BUTTON_RIGHT, {-50, -100}, {false, true, true}},
      {"right button on A alone", "fox", SDL_BUTTON_RIGHT, {-250, 150}, {true, false, false}},
  };
  // Each row's tag is known to the library from a file of another folder.
  TheDB.Exec("insert into link_file_path (name,file,path) values ('other.jpg',999,%d)",
             TheDB.GetPathId(u"/elsewhere", false, false));
  for (const auto& c : cases)
    TheDB.Exec("insert into link_tag_file (file,tag) values (999,%d)", TheDB.GetTagId(Utf8ToUtf16(c.tag), false));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::u16string tag = Utf8ToUtf16(c.tag);
    for (Image* picture : {a_, b_, c_}) picture->selected = false;
    browser_->statusText.SetText(u"", false);
    browser_->rightList.reset();
    browser_->BuildTagList(false);
    int row = -1;
    for (int i = 0; i < browser_->rightList->RowCount(); ++i) {
      const LVItem& item = browser_->rightList->Row(i);
      if (item.GetText() == tag && (item.id & kTagSectionMask) == kPopular) row = item.id;
    }
    ASSERT_GE(row, 0);

    DropRow(row, CX + c.drop.first, CY + c.drop.second, c.button);
    std::vector<bool> tagged;
    for (Image* picture : {a_, b_, c_}) {
      const Names tags = FileTags(picture);
      tagged.push_back(std::find(tags.begin(), tags.end(), tag) != tags.end());
    }
    EXPECT_EQ(tagged, c.tagged);
    // The marked drop target is the selection the drop tagged.
    EXPECT_EQ(Selection(), c.tagged);
    const bool any = std::find(c.tagged.begin(), c.tagged.end(), true) != c.tagged.end();
    EXPECT_EQ(Status(), any ? "Tagged selected images." : "");
    EXPECT_EQ(browser_->canvas.dragMode, DragNone);
    EXPECT_FALSE(browser_->dragTooltip);
  }
  EXPECT_EQ(Boxes(), "");
}

TEST_F(TagRowDragTest, SelectedRowsAreDraggedTogetherUnderATooltipOfTheFirstFive) {
  for (const char* name : {"ant", "bee", "cat", "dog", "eel", "fox", "gnu"}) Tag(a_, Utf8ToUtf16(name));
  browser_->BuildTagList(false);
  // The "Popular" rows come last.
  browser_->rightList->firstVisible = browser_->rightList->RowCount() - 8;
  // A plain press on a selected row keeps the others selected ("View" rows
  // would select pictures and keep only the row pressed).
  SelectRows({kPopular, kPopular + 1, kPopular + 2, kPopular + 3, kPopular + 4, kPopular + 5, kPopular + 6});
  // Over B, then back over the list: B stays marked.
  const auto [rowX, rowY] = RowPoint(kPopular + 6);
  QueueDrag(kPopular + 6, CX - 50, CY - 100, SDL_BUTTON_LEFT);
  Motion(CX - 50, CY - 100, rowX, rowY, SDL_BUTTON(SDL_BUTTON_LEFT));
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, DragTagRow + kPopular + 6);
  ASSERT_TRUE(browser_->dragTooltip);
  EXPECT_EQ(Utf16ToUtf8(browser_->dragTooltip->GetText()), "ant\nbee\ncat\ndog\neel\n");
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false}));

  // On to empty canvas nothing is marked. Back on B and released there, B
  // takes every selected row's tag, though each tagging rebuilds the list.
  const Uint8 left = SDL_BUTTON(SDL_BUTTON_LEFT);
  Motion(rowX, rowY, CX - 250, CY - 150, left);
  RunBatch();
  EXPECT_EQ(Selection(), (std::vector<bool>{false, false, false}));
  Motion(CX - 250, CY - 150, CX - 50, CY - 100, left);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, CX - 50, CY - 100);
  RunBatch();
  EXPECT_EQ(FileTags(b_), FileTags(a_));
  EXPECT_EQ(FileTags(c_), Names{});
  EXPECT_FALSE(browser_->dragTooltip);
  EXPECT_EQ(Boxes(), "");
}

// The first motion may leave the 19-pixel row at once: the drag is the
// pressed row's all the same.
TEST_F(TagRowDragTest, AQuickDragFromARowOntoAPictureTagsIt) {
  Tag(a_, u"dog");
  browser_->BuildTagList(false);
  const auto [rowX, rowY] = RowPoint(kView);
  At(c_, static_cast<float>(rowX - 150 - CX), static_cast<float>(rowY - CY));
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, rowX, rowY);
  Motion(rowX, rowY, rowX - 150, rowY, SDL_BUTTON(SDL_BUTTON_LEFT));
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, rowX - 150, rowY);
  RunBatch();
  EXPECT_EQ(FileTags(c_), Names{u"dog"});
  EXPECT_EQ(FileTags(b_), Names{});
  EXPECT_EQ(Status(), "Tagged selected images.");
  EXPECT_EQ(Boxes(), "");
}

TEST_F(TagRowDragTest, InTheViewerADroppedRowTagsTheShownPicture) {
  Tag(a_, u"dog");
  browser_->OpenImage(2);
  browser_->BuildTagList(false);
  ASSERT_EQ(browser_->rightList->GetTextOfId(kPopular), u"dog");
  DropRow(kPopular, CX, CY);
  EXPECT_EQ(FileTags(c_), Names{u"dog"});
  EXPECT_EQ(FileTags(b_), Names{});
  EXPECT_EQ(Status(), "Tagged current image.");
}

// In the viewer the row pressed stays the one dragged while the pointer
// crosses other rows and section headers, which stay unfolded; dropped on
// another tag's row, in another section, it is combined into that tag.
TEST_F(TagRowDragTest, InTheViewerARowDroppedOnAnotherTagsRowIsCombinedIntoIt) {
  Tag(a_, u"cat");
  Tag(b_, u"kitty");
  Tag(c_, u"kitty");
  browser_->OpenImage(2);
  browser_->BuildTagList(false);
  ASSERT_EQ(browser_->rightList->GetTextOfId(0), u"kitty");  // the shown picture's "Image" row
  ASSERT_EQ(browser_->rightList->GetTextOfId(kPopular), u"cat");
  const int kUsed = TagRowValue(TagSectionUsed, 0);
  ASSERT_EQ(browser_->rightList->GetTextOfId(kUsed), u"cat");
  const auto [kittyX, kittyY] = RowPoint(0);
  const auto [usedX, usedY] = RowPoint(kUsed);
  const auto [headerX, headerY] = HeaderAbove(kPopular);
  const auto [catX, catY] = RowPoint(kPopular);
  const Uint8 left = SDL_BUTTON(SDL_BUTTON_LEFT);
  Answers("OK\n");
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, kittyX, kittyY);
  Motion(kittyX, kittyY, usedX, usedY, left);
  Motion(usedX, usedY, headerX, headerY, left);
  Motion(headerX, headerY, catX, catY, left);
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, DragTagRow);
  EXPECT_FALSE(Folded(kPopular));
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, catX, catY);
  RunBatch();
  EXPECT_EQ(Boxes(), Box("Combine tags", "Combine tags? This will make 'kitty' point to 'cat'.", "OKCancel", "OK"));
  for (Image* picture : {a_, b_, c_}) EXPECT_EQ(FileTags(picture), Names{u"cat"});
  EXPECT_EQ(SynonymOf("kitty"), TagRow("cat"));
  EXPECT_EQ(browser_->rightList->GetTextOfId(0), u"cat");
}

// Drags that hold no tag name: one begun on a section header, one from a
// row pressed into the open Add tags field (which takes the name and selects
// no row), one begun at the screen's edge (where the press opens the list),
// one begun in the list's own edge margin (where the press closes it).
// Released on a row they ask nothing, released on a picture they tag nothing.
TEST_F(TagRowDragTest, ADragHoldingNoTagNameAsksNothingAndDropsNothing) {
  Tag(a_, u"cat");
  Tag(b_, u"kitty");
  Tag(c_, u"kitty");
  browser_->BuildTagList(false);
  const auto kitty = RowPoint(kView), cat = RowPoint(kView + 1);
  const auto popularHeader = HeaderAbove(kPopular);
  const struct {
    const char* what;
    bool listOpen;
    InputMode field;
    std::pair<int, int> press;
  } cases[] = {
      {"a section header", true, InputNone, popularHeader},
      {"a row pressed into the Add tags field", true, InputAddTags, kitty},
      {"the screen's edge", false, InputNone, {W - 2, kitty.second}},
      {"the list's edge margin", true, InputNone, {W - 2, kitty.second}},
  };
  const Uint8 left = SDL_BUTTON(SDL_BUTTON_LEFT);
  const auto [bx, by] = OnScreen(b_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::pair<int, int>& drop : {cat, std::make_pair(bx, by)}) {
      browser_->rightList.reset();
      browser_->listFocus = 0;
      if (c.listOpen) browser_->BuildTagList(false);
      browser_->OpenInput(c.field, u"");
      for (Image* picture : {a_, b_, c_}) picture->selected = false;
      Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.press.first, c.press.second);
      Motion(c.press.first, c.press.second, kitty.first, kitty.second, left);
      Motion(kitty.first, kitty.second, drop.first, drop.second, left);
      RunBatch();
      EXPECT_FALSE(browser_->dragTooltip);
      Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, drop.first, drop.second);
      RunBatch();
      releaseTime += 1000;
      EXPECT_EQ(Boxes(), "");
      EXPECT_EQ(FileTags(a_), Names{u"cat"});
      for (Image* picture : {b_, c_}) EXPECT_EQ(FileTags(picture), Names{u"kitty"});
      EXPECT_NE(Status(), "Tagged selected images.");
      EXPECT_EQ(browser_->canvas.dragMode, DragNone);
    }
  }
  browser_->OpenInput(InputNone, u"");
}

TEST_F(TagRowDragTest, ACommandDuringTheDragEndsItWithoutADrop) {
  Tag(a_, u"dog");
  browser_->BuildTagList(false);
  const auto [x, y] = OnScreen(b_);
  QueueDrag(kView, x, y, SDL_BUTTON_LEFT);
  Key(SDLK_o, 0, KMOD_LCTRL);
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, DragNone);
  EXPECT_FALSE(browser_->dragTooltip);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
  RunBatch();
  for (Image* picture : {b_, c_}) EXPECT_EQ(FileTags(picture), Names{});
  EXPECT_NE(Status(), "Tagged selected images.");
}

// kitty on B and C, cat on A: the "View" rows are kitty, then cat.
TEST_F(TagRowDragTest, ARowDroppedOnAnotherIsCombinedIntoItsTagOnlyOnOk) {
  Tag(a_, u"cat");
  Tag(b_, u"kitty");
  Tag(c_, u"kitty");
  browser_->BuildTagList(false);
  ASSERT_EQ(ListRows()[1], "30000 kitty");
  const std::string question = "Combine tags? This will make 'kitty' point to 'cat'.";

  Answers("Cancel\n");
  DropRow(kView, RowPoint(kView + 1));
  EXPECT_EQ(Boxes(), Box("Combine tags", question, "OKCancel", "Cancel"));
  EXPECT_EQ(FileTags(b_), Names{u"kitty"});
  EXPECT_EQ(SynonymOf("kitty"), 0);

  Answers("OK\n");
  DropRow(kView, RowPoint(kView + 1));
  EXPECT_EQ(Boxes(), Box("Combine tags", question, "OKCancel", "Cancel") +
                         Box("Combine tags", question, "OKCancel", "OK"));
  for (Image* picture : {a_, b_, c_}) EXPECT_EQ(FileTags(picture), Names{u"cat"});
  EXPECT_EQ(SynonymOf("kitty"), TagRow("cat"));
  // The pictures read their tags anew; the list is counted again.
  EXPECT_EQ(b_->GetTags(false), Names{u"cat"});
  EXPECT_EQ(ListRows()[1], "30000 cat");
  EXPECT_EQ(ListRows()[2], "--");
}

// Whatever the sections, a drop on a row of a dragged tag, or of a synonym of
// one, asks nothing; on any other tag's row it asks.
TEST_F(TagRowDragTest, ATagIsNeverCombinedIntoItself) {
  Tag(a_, u"cat");
  Tag(b_, u"kitty");
  Tag(c_, u"kitty");
  browser_->BuildTagList(false);
  // The "Popular" rows stand in name order: cat, kitty.
  ASSERT_EQ(browser_->rightList->GetTextOfId(kPopular), u"cat");
  ASSERT_EQ(browser_->rightList->GetTextOfId(kView + 1), u"cat");
  Answers("Cancel\nOK\n");

  // On itself and on its own row in another section: no question.
  DropRow(kView + 1, RowPoint(kView + 1));
  DropRow(kView + 1, RowPoint(kPopular));
  EXPECT_EQ(Boxes(), "");

  // On another tag's row at the same place in another section: asked.
  DropRow(kView + 1, RowPoint(kPopular + 1));
  const std::string catIntoKitty =
      Box("Combine tags", "Combine tags? This will make 'cat' point to 'kitty'.", "OKCancel", "Cancel");
  EXPECT_EQ(Boxes(), catIntoKitty);

  // kitty made a synonym of cat; its "Popular" row still stands in the list,
  // which the library counts once a run. cat dropped on it asks nothing.
  DropRow(kView, RowPoint(kView + 1));
  ASSERT_EQ(SynonymOf("kitty"), TagRow("cat"));
  ASSERT_EQ(ListRows()[1], "30000 cat");
  ASSERT_EQ(browser_->rightList->GetTextOfId(kPopular + 1), u"kitty");
  DropRow(kView, RowPoint(kPopular + 1));
  EXPECT_EQ(Boxes(), catIntoKitty + Box("Combine tags", "Combine tags? This will make 'kitty' point to 'cat'.",
                                        "OKCancel", "OK"));
  for (Image* picture : {a_, b_, c_}) EXPECT_EQ(FileTags(picture), Names{u"cat"});
  EXPECT_EQ(SynonymOf("cat"), 0);
}

TEST_F(TagRowDragTest, TheThumbScrollsTheListByThePointersTravelFromTheRowAtTheStart) {
  for (int i = 0; i < 60; ++i) Tag(a_, u"tag" + Utf8ToUtf16(std::to_string(100 + i)));
  browser_->BuildTagList(false);
  ListView& list = *browser_->rightList;
  list.firstVisible = 10;
  // The thumb's middle: where its rows stand on the track below the title.
  const int rows = list.RowCount(), track = H - list.TitleHeight() - 8;
  const int thumbX = W - g_settings.GetInt(HotSpotSize) - 10;
  const int thumbY = list.TitleHeight() + (10 + 5) * track / rows;
  const int travel = (H - list.TitleHeight() - 16) * 20 / rows;  // 20 rows
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, thumbX, thumbY);
  Motion(thumbX, thumbY, thumbX, thumbY + 1, SDL_BUTTON(SDL_BUTTON_LEFT));
  Motion(thumbX, thumbY + 1, thumbX, thumbY + travel + 1, SDL_BUTTON(SDL_BUTTON_LEFT));
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, DragScrollRightList);
  EXPECT_NEAR(list.firstVisible, 30, 1);
  // Back where it began: the start row again, not twenty rows up from here.
  Motion(thumbX, thumbY + travel + 1, thumbX, thumbY + 1, SDL_BUTTON(SDL_BUTTON_LEFT));
  RunBatch();
  EXPECT_EQ(list.firstVisible, 10);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, thumbX, thumbY);
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, DragNone);
  EXPECT_EQ(list.firstVisible, 10);
  EXPECT_EQ(Boxes(), "");
}

}  // namespace

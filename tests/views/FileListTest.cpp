// The file list on the main screen, driven through the event loop: opened at
// the left edge with the keyboard, walked and closed with the keys, its rows
// pressed with either button, scrolled by the wheel and by its thumb.

#include "FileListFixture.h"

#include "canvas/CanvasView.h"
#include "canvas/DragMode.h"
#include "canvas/Selection.h"
#include "canvas/SortKeys.h"
#include "shell/EventLoop.h"
#include "support/QueuedEvents.h"

namespace {

class FileListTest : public FileListFixture {
 protected:
  void Keys(SDLKey key, int times) {
    for (int i = 0; i < times; ++i) Key(key, key == SDLK_RETURN ? 13 : 0);
    RunBatch();
  }
  void OpenAtTheEdge() {
    Click(2, H / 2);
    RunBatch();
  }
};

// For RunBatchHolding: a press and release of either button on the list's
// row column at this window y.
void LeftPressAt(int y) { Click(kRowX, y); }
void RightPressAt(int y) { Click(kRowX, y, SDL_BUTTON_RIGHT); }

}  // namespace

// Down walks every row, headers and folders included; Enter opens the
// picture of a file row and closes the list, on any other row only closes it.
TEST_F(FileListTest, TheLeftStripOpensTheListThatTheKeysWalkAndEnterCloses) {
  SubFolders({"sub"});
  Pictures({"a.jpg", "b.jpg", "c.jpg"});
  OpenFolder();
  // Three names that differ: one leftover group, in name order.
  browser_->SortImages(SortByName);
  ASSERT_EQ(ShownNames(), (Dump{"a.jpg", "b.jpg", "c.jpg"}));
  const std::u16string title = browser_->titleText.GetText();

  OpenAtTheEdge();
  ASSERT_TRUE(browser_->leftList);
  EXPECT_EQ(browser_->listFocus, 1);
  EXPECT_LT(browser_->leftList->slideIn.current, 1) << "it slides in";
  EXPECT_EQ(Rows(), (Dump{"--", "<.>", "<..>", "<sub>", "--", "a.jpg", "b.jpg", "c.jpg"}));
  ExpectRowsInStep();

  const struct {
    int downs;
    int hovered;
  } notPictures[] = {{1, 0}, {2, 1}, {5, 4}};  // "Directories", ".", the blank header
  for (const auto& c : notPictures) {
    SCOPED_TRACE(c.downs);
    if (!browser_->leftList) OpenAtTheEdge();
    Keys(SDLK_DOWN, c.downs);
    ASSERT_TRUE(browser_->leftList);
    EXPECT_EQ(browser_->leftList->hovered, c.hovered);
    Keys(SDLK_RETURN, 1);
    EXPECT_FALSE(browser_->leftList);
    EXPECT_EQ(browser_->listFocus, 0);
    EXPECT_EQ(browser_->viewMode, ViewCanvas);
    EXPECT_EQ(browser_->titleText.GetText(), title);
  }

  OpenAtTheEdge();
  Keys(SDLK_DOWN, 8);
  Keys(SDLK_UP, 1);
  Keys(SDLK_RETURN, 1);
  EXPECT_FALSE(browser_->leftList);
  EXPECT_EQ(browser_->viewMode, ViewViewer);
  EXPECT_EQ(browser_->currentImage, IndexOf("b.jpg"));
}

TEST_F(FileListTest, EscapeClosesTheListAndTheNextEscapeEndsTheLoop) {
  Pictures({"a.jpg"});
  OpenFolder();
  OpenAtTheEdge();
  Key(SDLK_ESCAPE, 27);
  RunBatch();
  EXPECT_FALSE(browser_->leftList);
  EXPECT_EQ(browser_->listFocus, 0);
  Key(SDLK_ESCAPE, 27);
  EventLoop(*browser_).Run();  // returns without a quit request
}

// A left press on a file row opens its picture, the list staying open; with
// Ctrl it only flips that picture's selection.
TEST_F(FileListTest, ALeftPressOnAFileRowOpensItsPictureOrWithCtrlFlipsIt) {
  Pictures({"a.jpg", "b.jpg"});
  OpenFolder();
  const int a = IndexOf("a.jpg"), b = IndexOf("b.jpg");
  browser_->images[a]->selected = true;
  OpenAtTheEdge();
  const int y = RowPoint(RowOf("b.jpg")).second;

  RunBatchHolding(KMOD_LCTRL, LeftPressAt, y);
  EXPECT_TRUE(browser_->images[a]->selected);
  EXPECT_TRUE(browser_->images[b]->selected);
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
  RunBatchHolding(KMOD_LCTRL, LeftPressAt, y);
  EXPECT_FALSE(browser_->images[b]->selected);

  SDL_SetModState(KMOD_NONE);
  LeftPressAt(y);
  RunBatch();
  EXPECT_EQ(browser_->viewMode, ViewViewer);
  EXPECT_EQ(browser_->currentImage, b);
  EXPECT_TRUE(browser_->leftList);
}

// Two clusters on the canvas are two sections of the list: a right press on
// a row selects its section and clears the rest; with Ctrl it flips the
// section and leaves the rest.
TEST_F(FileListTest, ARightPressSelectsTheRowsSectionAndCtrlFlipsIt) {
  Add(0, 0, "a1.jpg");
  Add(100, 0, "a2.jpg").selected = true;
  Add(3000, 0, "b1.jpg").selected = true;
  Add(3100, 0, "b2.jpg");
  Add(3000, 100, "b3.jpg");
  browser_->BuildFileList(0, false);
  ASSERT_EQ(Rows(), (Dump{"a1.jpg", "a2.jpg", "--", "b1.jpg", "b2.jpg", "b3.jpg"}));
  const int y = RowPoint(RowOf("b2.jpg")).second;

  RightPressAt(y);
  RunBatch();
  EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true, true, true}));
  browser_->images[0]->selected = true;
  browser_->images[3]->selected = false;
  RunBatchHolding(KMOD_LCTRL, RightPressAt, y);
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false, true, false}));
  SDL_SetModState(KMOD_NONE);
}

// A press on a folder row opens that folder, whichever folder row was
// selected before; ".." goes up again. The open list follows the new view.
TEST_F(FileListTest, APressOnAFolderRowOpensItsFolder) {
  SubFolders({"sub"});
  Pictures({"a.jpg", "sub/d.jpg"});
  OpenFolder();
  const std::u16string folder = browser_->titleText.GetText();
  OpenAtTheEdge();
  browser_->leftList->Row(RowOf("<.>")).SetSelected(true);

  LeftPressAt(RowPoint(RowOf("<sub>")).second);
  RunBatch();
  EXPECT_EQ(browser_->titleText.GetText(), folder + u"/sub");
  EXPECT_EQ(Rows(), (Dump{"--", "<.>", "<..>", "--", "d.jpg"}));
  ExpectRowsInStep();

  LeftPressAt(RowPoint(RowOf("<..>")).second);
  RunBatch();
  EXPECT_EQ(browser_->titleText.GetText(), folder);
  EXPECT_EQ(Rows(), (Dump{"--", "<.>", "<..>", "<sub>", "--", "a.jpg"}));
}

// The wheel scrolls the focused list, the thumb follows the pointer's travel,
// and a press in the edge strip closes the list and takes its focus.
TEST_F(FileListTest, TheWheelAndTheThumbScrollAndTheEdgeStripCloses) {
  for (int i = 0; i < 60; ++i) Add(100.0f * (i % 10), 100.0f * (i / 10), "p" + std::to_string(i) + ".jpg");
  OpenAtTheEdge();
  ASSERT_EQ(browser_->leftList->RowCount(), 60);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, kRowX, H / 2);
  RunBatch();
  EXPECT_EQ(browser_->leftList->firstVisible, 5);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, kRowX, H / 2);
  RunBatch();
  EXPECT_EQ(browser_->leftList->firstVisible, 0);

  const int x = ScrollBarX(), top = browser_->leftList->TitleHeight() + 3;
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, top);
  Motion(x, top, x, top + 2, SDL_BUTTON_LMASK);
  Motion(x, top + 2, x, top + 102, SDL_BUTTON_LMASK);
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, DragScrollLeftList);
  const float track = H - browser_->leftList->TitleHeight() - 16;
  EXPECT_EQ(browser_->leftList->firstVisible, static_cast<int>(60 * 100 / track));
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, top + 102);
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, DragNone);

  OpenAtTheEdge();
  EXPECT_FALSE(browser_->leftList);
  EXPECT_EQ(browser_->listFocus, 0);
}

// Over the open list's panel no picture is under the pointer, although one
// lies beneath it: the status line does not name it and a press there is the
// list's.
TEST_F(FileListTest, NoPictureIsUnderTheOpenListsPanel) {
  Add(-W / 2 + kRowX, 0, "under.jpg");
  Add(0, 0, "beside.jpg");
  browser_->BuildFileList(0, true);
  ASSERT_TRUE(browser_->leftList);
  EXPECT_EQ(ImageAt(browser_->Canvas(), kRowX, H / 2), -1);
  EXPECT_EQ(ImageAt(browser_->Canvas(), W / 2, H / 2), 1);
  browser_->leftList.reset();
  EXPECT_EQ(ImageAt(browser_->Canvas(), kRowX, H / 2), 0);
}

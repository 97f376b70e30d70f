// Paste: copied file paths become pictures of a named view, laid out as a
// block under the pointer; copied tags tag the selected pictures, or in the
// viewer the one shown.

#include "views/TagListFixture.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "support/QueuedEvents.h"

namespace {

class PasteTest : public TagListFixture {
 protected:
  // Copied files of the test's folder, not in the view.
  void CopyPaths(const std::vector<std::string>& names) {
    browser_->clipboardKind = ClipboardFilePaths;
    browser_->clipboard.clear();
    for (const std::string& name : names) {
      // Each of its own content: same bytes would be one file of the library.
      Jpeg(name, 40 + files_++);
      browser_->clipboard.push_back(Wide(name));
    }
  }
  void CopyTags(const Names& names) {
    for (const std::u16string& name : names) TheDB.GetTagId(name, false);
    browser_->clipboardKind = ClipboardTagNames;
    browser_->clipboard = names;
  }
  // The pointer put a third of the way into the window, in canvas
  // coordinates.
  CanvasPoint Pointer() {
    pointerX = W / 3;
    pointerY = H / 3;
    return CanvasPoint{static_cast<float>(pointerX - CX), static_cast<float>(pointerY - CY)};
  }
  // A picture's stored x in the view; NaN when none is stored.
  float Stored(const std::u16string& view, const char* name) {
    const int path = TheDB.GetPathId(view, true, true);
    DBTable row = TheDB.QueryTable("select x from link_file_path where name='%q' and path=%d", name, path);
    return row.Rows() == 1 ? static_cast<float>(row.Double(0, 0)) : NAN;
  }

  int files_ = 0;
};

TEST_F(PasteTest, PathsChangeNothingInAFolderOrASearchView) {
  Picture("a.jpg", true);
  CopyPaths({"p.jpg"});
  for (const char16_t* title : {u"/pictures", u"fast: sea"}) {
    browser_->titleText.SetText(title, false);
    browser_->Paste();
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"a.jpg"});
    EXPECT_FALSE(browser_->canvas.layoutChanged);
  }
}

TEST_F(PasteTest, InANamedViewPathsLandAsABlockUnderThePointerAndTheLayoutIsSaved) {
  browser_->NewView();
  const std::u16string view = browser_->titleText.GetText();
  CopyPaths({"p1.jpg", "p2.jpg", "p3.jpg"});
  const CanvasPoint pointer = Pointer();
  browser_->Paste();
  ASSERT_EQ(ShownNames(), (std::vector<std::string>{"p1.jpg", "p2.jpg", "p3.jpg"}));
  std::set<std::pair<float, float>> places;
  for (Image* picture : browser_->images) {
    places.insert({picture->position.x, picture->position.y});
    EXPECT_NEAR(picture->position.x, pointer.x, 2.0f * g_runtime.ThumbSize);
    EXPECT_NEAR(picture->position.y, pointer.y, 2.0f * g_runtime.ThumbSize);
    EXPECT_EQ(picture->home.x, picture->position.x);
    EXPECT_TRUE(picture->inView);
  }
  EXPECT_EQ(places.size(), 3u);
  EXPECT_FLOAT_EQ(browser_->images[0]->position.x, pointer.x);
  EXPECT_FLOAT_EQ(browser_->images[0]->position.y, pointer.y);
  EXPECT_TRUE(browser_->canvas.layoutChanged);

  // With a picture of the view selected, far from the pointer, the new ones
  // still spread out.
  for (Image* picture : browser_->images) picture->selected = false;
  browser_->images[0]->selected = true;
  for (Image* picture : browser_->images)
    picture->position = picture->home = CanvasPoint{picture->position.x + 1000, picture->position.y + 1000};
  CopyPaths({"q1.jpg", "q2.jpg", "q3.jpg"});
  browser_->Paste();
  ASSERT_EQ(browser_->images.size(), 6u);
  places.clear();
  for (int i = 3; i < 6; ++i) places.insert({browser_->images[i]->position.x, browser_->images[i]->position.y});
  EXPECT_EQ(places.size(), 3u);
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false, false, false, false}));

  std::vector<CanvasPoint> at;
  for (Image* picture : browser_->images) at.push_back(picture->position);
  Stop();
  // Stored from the layout's corner: the same distances apart.
  EXPECT_FLOAT_EQ(Stored(view, "q1.jpg") - Stored(view, "p1.jpg"), at[3].x - at[0].x);
  EXPECT_FLOAT_EQ(Stored(view, "q3.jpg") - Stored(view, "q2.jpg"), at[5].x - at[4].x);
}

TEST_F(PasteTest, AFileGoneOrShownAlreadyIsLeftOut) {
  browser_->NewView();
  CopyPaths({"p1.jpg", "gone.jpg", "p2.jpg"});
  std::remove(folder_.File("gone.jpg").c_str());
  Pointer();
  Key(SDLK_v, 0, KMOD_LCTRL);
  RunBatch();
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"p1.jpg", "p2.jpg"}));
  const CanvasPoint first = browser_->images[0]->position;
  browser_->canvas.layoutChanged = false;
  // A second Ctrl+V by mistake.
  Key(SDLK_v, 0, KMOD_LCTRL);
  RunBatch();
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"p1.jpg", "p2.jpg"}));
  EXPECT_EQ(browser_->images[0]->position.x, first.x);
  EXPECT_FALSE(browser_->canvas.layoutChanged);
}

TEST_F(PasteTest, CopiedTagsTagTheShownPictureInTheViewerOrTheSelectedOnes) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg");
  CopyTags({u"sky"});
  browser_->Paste();
  EXPECT_EQ(FileTags(a), Names{});
  EXPECT_EQ(Utf16ToUtf8(browser_->statusText.GetText()), "");

  browser_->OpenImage(1);
  // Ctrl+V belongs to the canvas.
  Key(SDLK_v, 0, KMOD_LCTRL);
  RunBatch();
  EXPECT_EQ(FileTags(b), Names{});
  browser_->Paste();
  EXPECT_EQ(FileTags(b), Names{u"sky"});
  EXPECT_EQ(Utf16ToUtf8(browser_->statusText.GetText()), "Tagged current image.");

  // Shift+Insert in a field; a copied name holding a comma stays one tag.
  CopyTags({u"Paris, France"});
  browser_->OpenInput(InputAddTags, u"");
  Key(SDLK_INSERT, 0, KMOD_LSHIFT);
  RunBatch();
  EXPECT_EQ(FileTags(b), (Names{u"Paris, France", u"sky"}));
  EXPECT_EQ(FileTags(a), Names{});
  EXPECT_EQ(Boxes(), "");
}

}  // namespace

// The tag list on the main screen: opened at the right edge, refreshed in
// place when the selection or the view mode changes, left alone while it
// shows suggested or found tags, scrolled by the wheel and closed by Escape.

#include "TagListFixture.h"

#include <algorithm>

#include "support/QueuedEvents.h"
#include "views/TagListRows.h"

namespace {

class TagListTest : public TagListFixture {};

Dump Concat(Dump a, const Dump& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(TagListTest, TheRightEdgeOpensTheListWithTheKeyboardAndAPressOnItGoesNoFurther) {
  Tagged(0, 0, {u"sunset"});
  Tagged(150, 0, {u"sunset"}, true);
  browser_->LeftButtonDown(W - 1, CY, false, false);
  ASSERT_TRUE(browser_->rightList);
  EXPECT_EQ(browser_->listFocus, 2);
  EXPECT_EQ(browser_->rightList->slideIn.current, 0);  // it slides in
  EXPECT_EQ(ListRows(), (Dump{"--", "30000 sunset", "--", "0 sunset", "--", "--", "--"}));

  // A press on the list gives it the keyboard, ends a drag and leaves the
  // pictures' selection alone.
  browser_->listFocus = 0;
  browser_->canvas.dragMode = 1;
  browser_->LeftButtonDown(W - 50, CY, false, false);
  EXPECT_EQ(browser_->listFocus, 2);
  EXPECT_EQ(browser_->canvas.dragMode, 0);
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true}));
  browser_->RightButtonDown(W - 50, CY, false);
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true}));
  EXPECT_EQ(browser_->canvas.dragMode, 0);

  // A press on the canvas takes the keyboard away again.
  browser_->LeftButtonDown(CX, CY, false, false);
  EXPECT_EQ(browser_->listFocus, 0);
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false}));
}

TEST_F(TagListTest, OpeningAgainChangesNothingAndARefreshRebuildsInPlace) {
  Image& sea = Tagged(0, 0, {u"sea"}, true);
  browser_->BuildTagList(false);
  browser_->rightList->firstVisible = 3;  // marks the list opened
  sea.tags = {u"hill", u"sea"};
  browser_->BuildTagList(false);
  EXPECT_EQ(browser_->rightList->firstVisible, 3);
  EXPECT_EQ(ListRows(), (Dump{"--", "30000 sea", "--", "0 sea", "--", "--", "--"}));

  browser_->listFocus = 0;
  browser_->BuildTagList(true);
  EXPECT_EQ(browser_->rightList->firstVisible, 0);
  EXPECT_EQ(ListRows(), (Dump{"--", "30000 hill", "30001 sea", "--", "0 hill", "1 sea", "--", "--", "--"}));
  EXPECT_EQ(browser_->rightList->slideIn.current, 1);  // shown at once
  EXPECT_EQ(browser_->listFocus, 0);
  EXPECT_EQ(browser_->tagListKind, TagListStandard);
}

// A suggested or found list stays through refreshes and openings, the focus
// too, and through a folder loading on the canvas; the viewer, entered or
// left, replaces it with the standard list.
TEST_F(TagListTest, SuggestedAndFoundListsSurviveEverythingButTheViewer) {
  Image* picture = Picture("p.jpg", true);
  TheDB.AddTags(picture->GetId(), {u"harbour"});
  picture->ClearTagCache();
  browser_->FindTags({u"harb"});
  ASSERT_TRUE(browser_->rightList);
  const ListView* found = browser_->rightList.get();
  EXPECT_EQ(browser_->tagListKind, TagListFound);
  EXPECT_EQ(browser_->listFocus, 0);
  EXPECT_EQ(Utf16ToUtf8(browser_->statusText.GetText()), "Found 1 tags.");

  browser_->listFocus = 1;
  browser_->BuildTagList(true);
  browser_->BuildTagList(false);
  browser_->LeftButtonDown(CX, CY, true, false);
  EXPECT_EQ(browser_->rightList.get(), found);
  EXPECT_EQ(browser_->listFocus, 0);  // the canvas press took it
  browser_->listFocus = 1;
  browser_->BuildTagList(false);
  EXPECT_EQ(browser_->listFocus, 1);

  browser_->LoadDirectory(Wide("p.jpg"), false);
  EXPECT_EQ(browser_->rightList.get(), found);

  ASSERT_FALSE(browser_->images.empty());
  browser_->OpenImage(0);
  EXPECT_EQ(browser_->tagListKind, TagListStandard);
  EXPECT_EQ(ListRows(), (Dump{"--", "0 harbour", "--", "10000 harbour", "--", "40000 harbour", "--",
                              "20000 harbour"}));
  EXPECT_EQ(browser_->rightList->slideIn.current, 1);
}

TEST_F(TagListTest, TheViewerShowsThePicturesTagsAndTheCanvasItsOwnOnReturn) {
  TheDB.AddTags(Picture("a.jpg")->GetId(), {u"sea"});
  TheDB.AddTags(Picture("b.jpg", true)->GetId(), {u".favorite", u"hill", u"sea"});
  browser_->BuildTagList(false);
  browser_->OpenImage(1);
  const Dump library = {"--", "10001 hill", "10002 sea", "--", "40001 hill", "40002 sea", "--", "20001 hill",
                        "20002 sea"};
  EXPECT_EQ(ListRows(), Concat({"--", "1 hill", "2 sea"}, library));
  browser_->LeaveViewer();
  EXPECT_EQ(ListRows(), Concat({"--", "30000 sea", "30002 hill", "--", "0 sea", "2 hill"}, library));
  EXPECT_EQ(browser_->rightList->slideIn.current, 1);
  // On the canvas already, leaving builds nothing anew.
  const ListView* shown = browser_->rightList.get();
  browser_->LeaveViewer();
  EXPECT_EQ(browser_->rightList.get(), shown);
}

TEST_F(TagListTest, TheImageSectionFollowsClicksAndTheLasso) {
  Tagged(-150, 0, {u"hill"});
  Tagged(0, 0, {u"sea"});
  browser_->BuildTagList(false);
  EXPECT_EQ(ListRows(), (Dump{"--", "30000 hill", "30001 sea", "--", "--", "--", "--"}));
  browser_->LeftButtonDown(CX, CY, false, false);
  browser_->EndDrag();
  EXPECT_EQ(ListRows(), (Dump{"--", "30000 hill", "30001 sea", "--", "1 sea", "--", "--", "--"}));
  browser_->LeftButtonDown(CX - 150, CY, true, false);
  EXPECT_EQ(ListRows(), (Dump{"--", "30000 hill", "30001 sea", "--", "0 hill", "1 sea", "--", "--", "--"}));

  // A lasso around the first picture only.
  browser_->LeftButtonDown(CX - 75, CY - 100, false, false);
  for (auto [x, y] : {std::pair{CX - 220, CY - 100}, {CX - 220, CY + 100}, {CX - 75, CY + 100}})
    browser_->ExtendLasso(x, y);
  browser_->FinishLasso(false);
  EXPECT_EQ(ListRows(), (Dump{"--", "30000 hill", "30001 sea", "--", "0 hill", "--", "--", "--"}));
}

// The keys that change the selection on the canvas, through the event loop:
// the "Image" section shows the new selection from the next frame on.
TEST_F(TagListTest, TheImageSectionFollowsTheSelectionKeys) {
  Image& a = Tagged(0, 0, {u"sky", u"sun"}, true);
  Tagged(100, 0, {u"sky"});
  Tagged(200, 0, {u"sea"});
  a.path = u"/pictures/a.jpg";
  browser_->BuildTagList(false);
  // The canvas was clicked since: the keys are its own.
  browser_->listFocus = 0;
  auto imageSection = [&] {
    Dump names;
    const ListView& list = *browser_->rightList;
    for (int i = 0; i < list.RowCount(); ++i)
      if (list.Row(i).id != SeparatorRow && (list.Row(i).id & kTagSectionMask) == TagSectionImage)
        names.push_back(Utf16ToUtf8(list.Row(i).GetText()));
    std::sort(names.begin(), names.end());
    return names;
  };
  ASSERT_EQ(imageSection(), (Dump{"sky", "sun"}));
  const struct {
    const char* what;
    SDLKey key;
    char16_t typed;
    SDLMod mod;
    Dump shown;
  } keys[] = {
      {"Ctrl+I", SDLK_i, 0, KMOD_LCTRL, {"sea", "sky"}},
      {"Ctrl+D", SDLK_d, 0, KMOD_LCTRL, {}},
      {"Ctrl+A", SDLK_a, 0, KMOD_LCTRL, {"sea", "sky", "sun"}},
      {"Ctrl+I", SDLK_i, 0, KMOD_LCTRL, {}},
      {"Right, selecting the first", SDLK_RIGHT, 0, KMOD_NONE, {"sky", "sun"}},
      {"Space", SDLK_SPACE, u' ', KMOD_NONE, {"sky"}},
      {"Right", SDLK_RIGHT, 0, KMOD_NONE, {"sea"}},
      {"a typed mask", SDLK_a, u'a', KMOD_NONE, {"sky", "sun"}},
  };
  for (const auto& key : keys) {
    Key(key.key, key.typed, key.mod);
    RunBatch();
    Frames(1);
    EXPECT_EQ(imageSection(), key.shown) << key.what;
  }
}

TEST_F(TagListTest, TheWheelScrollsTheFocusedListAndNeverReachesTheCanvas) {
  for (int i = 0; i < 40; ++i) Tagged(0, 0, {u"tag" + Utf8ToUtf16(std::to_string(100 + i))});
  browser_->BuildTagList(false);
  const float zoom = browser_->canvas.canvasZoom.target;
  browser_->ScrollStep(+1, false);
  EXPECT_EQ(browser_->rightList->firstVisible, 5);
  browser_->ScrollStep(-1, true);
  EXPECT_EQ(browser_->rightList->firstVisible, 0);
  // Unfocused, the list is passed over.
  browser_->listFocus = 0;
  browser_->ScrollStep(-1, false);
  EXPECT_EQ(browser_->rightList->firstVisible, 0);
  EXPECT_GT(browser_->canvas.canvasZoom.target, zoom);
}

// Escape closes the message, then the list, whose keyboard focus goes with
// it: Ctrl+Delete then asks nothing about tags.
TEST_F(TagListTest, EscapeClosesTheListAfterTheMessageAndTakesItsFocus) {
  Tagged(0, 0, {u"sea"}, true);
  browser_->BuildTagList(false);
  browser_->messageText.SetText(u"Hello", true);
  Key(SDLK_ESCAPE, 27);
  RunBatch();
  EXPECT_FALSE(browser_->MessageShown());
  EXPECT_TRUE(browser_->rightList);
  EXPECT_EQ(browser_->listFocus, 2);
  Key(SDLK_ESCAPE, 27);
  RunBatch();
  EXPECT_FALSE(browser_->rightList);
  EXPECT_EQ(browser_->listFocus, 0);
  // Without the list's focus Ctrl+Delete asks about the files, not the tags.
  Key(SDLK_DELETE, 0, KMOD_LCTRL);
  RunBatch();
  EXPECT_EQ(Boxes(), Box("Delete files", "Delete selected files?", "YesNo", "No"));
}

// Writing the tags back into the files at exit gives each picture new
// content; the rows of the old content keep their tags (another copy of those
// bytes may still exist) but no longer lie in any folder. Popular counts each
// picture once, and a tag left only on such rows is neither used nor recent.
TEST_F(TagListTest, PopularCountsEachPictureOnceAfterItsKeywordsAreWrittenBack) {
  g_settings.SetInt(ConfirmNewTag, 0);
  for (int i = 0; i < 3; ++i) Jpeg("p" + std::to_string(i) + ".jpg", 40 + i);
  browser_->LoadDirectory(Folder() + u"/", false);
  ASSERT_EQ(browser_->images.size(), 3u);
  Key(SDLK_a, 0, KMOD_LCTRL);
  Key(SDLK_t, 0, KMOD_LCTRL);
  RunBatch();
  Typed("sunset");
  Key(SDLK_RETURN, 13);
  RunBatch();
  ASSERT_EQ(TheDB.QueryInt("select count(*) from link_tag_file"), 3);
  // An old content of a picture of another folder, carrying a tag of its own.
  const int gone = TheDB.QueryInt("select max(id) from file") + 1;
  TheDB.Exec("insert into file (id,hash) values (%d,'gone')", gone);
  TheDB.AddTags(gone, {u"forgotten"});

  Stop();
  Start();
  ASSERT_EQ(Count("select count(*) from file"), 7) << "each picture was written back and re-filed";
  Click(W - 1, CY);
  RunBatch();
  ASSERT_TRUE(browser_->rightList);
  std::vector<std::string> popular;
  for (const TagCount& entry : TheDB.GetTopTags()) popular.push_back(Utf16ToUtf8(CountLabel(entry)));
  EXPECT_EQ(popular, std::vector<std::string>{"sunset (3)"});
  EXPECT_EQ(ListRows(), (Dump{"--", "--", "--", "10000 sunset", "--", "40000 sunset", "--", "20000 sunset"}));
}

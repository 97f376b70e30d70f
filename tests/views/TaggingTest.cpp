// Tagging the selected pictures or the one in the viewer, asking before a new
// tag is made, and taking tags off pictures or out of the library through the
// tag list, on pictures of the test's library with the questions scripted.

#include <sqlite3.h>

#include "TagListFixture.h"
#include "runtime/CommandCode.h"
#include "settings/Settings.h"
#include "support/QueuedEvents.h"
#include "util/Exceptions.h"
#include "views/TagListRows.h"

namespace {

class TaggingTest : public TagListFixture {
 protected:
  static std::string InsertQuestion(const std::string& name, const std::string& answer) {
    return Box("Insert tag", "Insert new tag '" + name + "'?", "OKCancel", answer);
  }
  static std::string RemoveQuestion(const std::string& answer) {
    return Box("Remove tags", "Remove selected tags from selected files?", "YesNo", answer);
  }
  static void AddTags(Image* picture, const Names& names) {
    TheDB.AddTags(picture->GetId(), names);
    picture->ClearTagCache();
  }
};

}  // namespace

TEST_F(TaggingTest, KnownNamesAreTakenAsTheyStandAndNewOnesAskedInTurn) {
  TheDB.GetTagId(u"sky", false);
  TheDB.GetTagId(u"tree", false);
  Image* a = Picture("a.jpg", true);
  Image* b = Picture("b.jpg", true);
  Image* c = Picture("c.jpg");
  browser_->TagSelected(u"sky, tree");
  EXPECT_EQ(Boxes(), "");
  EXPECT_EQ(FileTags(a), (Names{u"sky", u"tree"}));
  EXPECT_EQ(FileTags(b), (Names{u"sky", u"tree"}));
  EXPECT_EQ(FileTags(c), Names{});
  EXPECT_EQ(a->GetTags(false), (Names{u"sky", u"tree"}));
  EXPECT_TRUE(a->tagsChanged && b->tagsChanged && !c->tagsChanged);
  EXPECT_EQ(Status(), "Tagged selected images.");

  // A new name answered Cancel is left out; the rest are applied.
  Answers("Cancel\nOK\n");
  browser_->TagSelected(u" alpha ,sky,beta");
  EXPECT_EQ(Boxes(), InsertQuestion("alpha", "Cancel") + InsertQuestion("beta", "OK"));
  EXPECT_EQ(FileTags(a), (Names{u"beta", u"sky", u"tree"}));
  EXPECT_FALSE(TheDB.TagExists(u"alpha"));

  g_settings.SetInt(ConfirmNewTag, 0);
  browser_->TagSelected(u"gamma");
  EXPECT_EQ(FileTags(b), (Names{u"beta", u"gamma", u"sky", u"tree"}));
  EXPECT_EQ(Boxes(), InsertQuestion("alpha", "Cancel") + InsertQuestion("beta", "OK"));
}

// Typed into "Add tags" and entered, or pasted: a piece too short to be a tag
// once its blanks are cut is passed over before anything is asked.
TEST_F(TaggingTest, PiecesTooShortForATagAskNothing) {
  g_settings.SetInt(ConfirmNewTag, 1);
  Image* a = Picture("a.jpg", true);
  const struct {
    const char* typed;  // nullptr: the clipboard's names are pasted
    std::vector<std::u16string> clipboard;
    std::string asked;
    Names tags;
  } cases[] = {
      {"cat, ", {}, InsertQuestion("cat", "OK"), {u"cat"}},
      {",,", {}, "", {u"cat"}},
      {" , dog", {}, InsertQuestion("dog", "OK"), {u"cat", u"dog"}},
      {"ox,  ab , c", {}, "", {u"cat", u"dog"}},
      {nullptr, {u" ", u"ab", u"elk"}, InsertQuestion("elk", "OK"), {u"cat", u"dog", u"elk"}},
  };
  std::string asked;
  for (const auto& c : cases) {
    const std::string what = c.typed ? c.typed : "pasted";
    Answers("OK\nOK\nOK\n");
    if (c.typed) {
      Key(SDLK_t, 0, KMOD_LCTRL);
      RunBatch();
      ASSERT_EQ(browser_->inputMode, InputAddTags) << what;
      Typed(c.typed);
      Key(SDLK_RETURN, 13);
    } else {
      browser_->clipboardKind = ClipboardTagNames;
      browser_->clipboard = c.clipboard;
      Key(SDLK_v, 0, KMOD_LCTRL);
    }
    RunBatch();
    asked += c.asked;
    EXPECT_EQ(Boxes(), asked) << what;
    EXPECT_EQ(FileTags(a), c.tags) << what;
  }
  EXPECT_EQ(TheDB.QueryInt("select count(*) from tag"), 3);
}

TEST_F(TaggingTest, WithNothingSelectedNewNamesAreStillAskedAboutAndNoStatusIsSet) {
  Image* a = Picture("a.jpg");
  Image& folder = *AddFolderItem("inner");
  folder.selected = true;
  Answers("OK\nOK\n");
  browser_->TagSelected(u"harbour");
  EXPECT_EQ(Boxes(), InsertQuestion("harbour", "OK"));
  EXPECT_EQ(FileTags(a), Names{});
  EXPECT_EQ(Status(), "");
  EXPECT_FALSE(folder.tagsChanged);

  // Folder items among the selected are passed over.
  a->selected = true;
  browser_->TagSelected(u"harbour");
  EXPECT_EQ(FileTags(a), Names{u"harbour"});
}

TEST_F(TaggingTest, EachCommandActsInItsOwnModeOnly) {
  TheDB.GetTagId(u"sky", false);
  Image* a = Picture("a.jpg", true);
  Picture("b.jpg", true);
  browser_->OpenImage(0);
  browser_->TagSelected(u"sky");
  EXPECT_EQ(FileTags(a), Names{});
  EXPECT_EQ(Status(), "");

  // A text of which no name is accepted changes nothing.
  Answers("Cancel\n");
  browser_->TagCurrent(u"cloud");
  EXPECT_EQ(FileTags(a), Names{});
  EXPECT_EQ(Status(), "");
  browser_->TagCurrent(u"sky");
  EXPECT_EQ(FileTags(a), Names{u"sky"});
  EXPECT_EQ(FileTags(browser_->images[1]), Names{});
  EXPECT_EQ(Status(), "Tagged current image.");

  browser_->LeaveViewer();
  browser_->SetStatus(u"", true);
  TheDB.GetTagId(u"tree", false);
  browser_->TagCurrent(u"tree");
  EXPECT_EQ(FileTags(a), Names{u"sky"});
  EXPECT_EQ(Status(), "");
}

// The first "Make favorite" asks about the tag ".favorite"; the mark follows
// the tag both ways, and "Remove favorite status" says nothing.
TEST_F(TaggingTest, MakeFavoriteAsksFirstAndRemoveFavoriteTakesItOff) {
  Image* a = Picture("a.jpg", true);
  Image* b = Picture("b.jpg");
  AddTags(b, {u"hill"});
  Answers("Cancel\nOK\n");
  PushCommand(CommandMakeFavorite);
  RunBatch();
  EXPECT_EQ(Boxes(), InsertQuestion(".favorite", "Cancel"));
  EXPECT_EQ(FileTags(a), Names{});
  PushCommand(CommandMakeFavorite);
  RunBatch();
  EXPECT_EQ(FileTags(a), Names{u".favorite"});
  EXPECT_TRUE(a->GetFlag(FavoriteFlag));
  EXPECT_TRUE(a->GetFlag(DistinctFlag));

  browser_->SetStatus(u"", true);
  PushCommand(CommandRemoveFavorite);
  RunBatch();
  EXPECT_EQ(FileTags(a), Names{});
  EXPECT_FALSE(a->GetFlag(FavoriteFlag));
  EXPECT_FALSE(a->GetFlag(DistinctFlag));
  EXPECT_EQ(Status(), "");
}

// The tagging of all selected pictures is one transaction: a failure halfway
// takes back what was done and leaves none open.
TEST_F(TaggingTest, AFailedStatementLeavesNoTransactionOpen) {
  TheDB.GetTagId(u"sky", false);
  Image* a = Picture("a.jpg", true);
  Image* b = Picture("b.jpg", true);
  TheDB.Exec("create trigger refuse before insert on link_tag_file when new.file=%d "
             "begin select raise(abort, 'refused'); end",
             b->GetId());
  EXPECT_THROW(browser_->TagSelected(u"sky"), DBExp);
  EXPECT_EQ(sqlite3_get_autocommit(TheDB.Connection()), 1);
  EXPECT_EQ(FileTags(a), Names{});
  EXPECT_NE(Boxes().find("refused"), std::string::npos);
  TheDB.Exec("drop trigger refuse");
}

// An IPTC keyword holding a comma is one tag: completed and entered in the
// Add tags field, it tags the pictures with that one tag and makes no other.
TEST_F(TaggingTest, ACompletedNameWithACommaStaysOneTag) {
  Image* paris = IptcPicture("paris.jpg", {"Paris, France"});
  Image* other = Picture("other.jpg");
  paris->selected = other->selected = true;
  ASSERT_EQ(FileTags(paris), Names{u"Paris, France"});
  Key(SDLK_t, 0, KMOD_LCTRL);
  RunBatch();
  Typed("Par");
  RunBatch();
  ASSERT_EQ(browser_->inputMode, InputAddTags);
  browser_->UpdateCompletions(InputAddTags, browser_->inputField.GetText());
  Key(SDLK_DOWN);
  Key(SDLK_RETURN, 13);
  RunBatch();
  EXPECT_EQ(Utf16ToUtf8(browser_->inputField.GetText()), "\"Paris, France\"");
  Key(SDLK_RETURN, 13);
  RunBatch();
  EXPECT_EQ(Boxes(), "");
  EXPECT_EQ(FileTags(other), Names{u"Paris, France"});
  EXPECT_EQ(TheDB.QueryInt("select count(*) from tag"), 1);
}

TEST_F(TaggingTest, DeletingTagsAsksEvenWithNoRowSelected) {
  Image* a = Picture("a.jpg", true);
  Image* b = Picture("b.jpg");
  AddTags(a, {u"sky"});
  AddTags(b, {u"hill", u".favorite"});
  browser_->BuildTagList(false);
  const std::string question = "Completely delete selected tags and all references?";
  Answers("Yes\nYes\n");
  browser_->DeleteKey();
  EXPECT_EQ(Boxes(), Box("Delete tags", question, "YesNo", "Yes"));
  EXPECT_EQ(FileTags(a), Names{u"sky"});

  // Only the pictures whose shown tags changed have their keywords written.
  SelectRows({TagRowValue(TagSectionView, 0)});
  const Dump shown = ListRows();
  ASSERT_EQ(shown[1], "30000 sky");
  a->tagsChanged = b->tagsChanged = false;
  browser_->DeleteKey();
  EXPECT_FALSE(TheDB.TagExists(u"sky"));
  EXPECT_EQ(FileTags(a), Names{});
  EXPECT_TRUE(a->tagsChanged);
  EXPECT_FALSE(b->tagsChanged);
  // The open list still shows the deleted name.
  EXPECT_EQ(ListRows(), shown);
}

TEST_F(TaggingTest, PlainDeleteRemovesOnlyImageRowsAndAsksFirst) {
  Image* a = Picture("a.jpg", true);
  Image* b = Picture("b.jpg", true);
  Image* c = Picture("c.jpg");
  for (Image* picture : {a, b, c}) AddTags(picture, {u"sky"});
  AddTags(a, {u"hill"});
  browser_->BuildTagList(false);
  ASSERT_EQ(ListRows(), (Dump{"--", "30000 sky", "30001 hill", "--", "0 sky", "1 hill", "--", "10000 hill",
                              "10001 sky", "--", "40000 hill", "40001 sky", "--", "20000 hill", "20001 sky"}));
  // Rows of the other sections are no tags of the selected pictures.
  SelectRows({0x30000, 0x10000, 0x40000, 0x20000});
  browser_->RemoveSelectedTags(false);
  EXPECT_EQ(Boxes(), "");
  EXPECT_EQ(FileTags(a), (Names{u"hill", u"sky"}));

  Answers("No\nYes\n");
  SelectRows({0});
  browser_->RemoveSelectedTags(false);
  EXPECT_EQ(FileTags(a), (Names{u"hill", u"sky"}));
  browser_->RemoveSelectedTags(false);
  EXPECT_EQ(Boxes(), RemoveQuestion("No") + RemoveQuestion("Yes"));
  EXPECT_EQ(FileTags(a), Names{u"hill"});
  EXPECT_EQ(FileTags(b), Names{});
  EXPECT_EQ(FileTags(c), Names{u"sky"});
  // Rebuilt for what the pictures carry now.
  EXPECT_EQ(ListRows()[4], "0 hill");
}

// In the viewer the Delete key reaches the list (it types nothing there), and
// only the shown picture loses the tag.
TEST_F(TaggingTest, InTheViewerDeleteTakesTheTagOffTheShownPictureOnly) {
  Image* a = Picture("a.jpg", true);
  Image* b = Picture("b.jpg", true);
  AddTags(a, {u"sky"});
  AddTags(b, {u"sky"});
  browser_->BuildTagList(false);
  browser_->OpenImage(1);
  SelectRows({0});
  Answers("Yes\n");
  Key(SDLK_DELETE, 127);
  RunBatch();
  EXPECT_EQ(Boxes(), RemoveQuestion("Yes"));
  EXPECT_EQ(FileTags(a), Names{u"sky"});
  EXPECT_EQ(FileTags(b), Names{});
  EXPECT_EQ(browser_->viewMode, ViewViewer);
}

// The list hands over the name as stored; neither case folding nor a comma
// makes it another tag.
TEST_F(TaggingTest, ATagLeavesItsPictureWhateverItsName) {
  Image* emile = Picture("emile.jpg", true);
  AddTags(emile, {u"\u00c9mile"});
  Image* paris = IptcPicture("paris.jpg", {"Paris, France"});
  paris->selected = true;
  browser_->BuildTagList(false);
  SelectRows({0, 1});
  ASSERT_EQ(browser_->rightList->GetSelectedTexts(), (Names{u"\u00c9mile", u"Paris, France"}));
  Answers("Yes\n");
  browser_->RemoveSelectedTags(false);
  EXPECT_EQ(FileTags(emile), Names{});
  EXPECT_EQ(FileTags(paris), Names{});
  for (const char16_t* made : {u"\u00e9mile", u"Paris", u"France"}) EXPECT_FALSE(TheDB.TagExists(made));
}

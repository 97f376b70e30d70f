// "Suggest tags" and "Find tags": the tags the library proposes for the
// selected pictures, ranked by how often they came up, with the pictures'
// IPTC keywords; and the tags matching search terms.

#include "TagListFixture.h"
#include "support/QueuedEvents.h"
#include "views/TagListRows.h"

namespace {

class TagSuggestionsTest : public TagListFixture {
 protected:
  // Files met from now on do not bring their keywords in as tags, so that
  // only the names resembling a picture's are suggested for it.
  static void KeywordsStayOutOfTheLibrary() {
    LibraryOptions options = TheDB.Options();
    options.syncIptc = 0;
    TheDB.SetOptions(options);
  }
};

}  // namespace

TEST_F(TagSuggestionsTest, NothingSelectedSuggestsNothingAndSaysNothing) {
  TheDB.GetTagId(u"harbour", false);
  Picture("harbour.jpg");
  browser_->SuggestTags();
  EXPECT_FALSE(browser_->rightList);
  EXPECT_EQ(Status(), "");
}

// The library proposes tags resembling a picture's name; "sunset" comes up
// for both pictures and ranks first, although "harbour" came up first.
TEST_F(TagSuggestionsTest, ANameSuggestedForTwoPicturesRanksAboveNamesSuggestedOnce) {
  TheDB.GetTagId(u"harbour", false);
  TheDB.GetTagId(u"sunset", false);
  Picture("harbour sunset.jpg", true);
  Picture("sunset.jpg", true);
  browser_->listFocus = 1;
  Key(SDLK_F4);
  RunBatch();
  EXPECT_EQ(ListRows(), (Dump{"20000 sunset", "20001 harbour"}));
  EXPECT_EQ(browser_->tagListKind, TagListSuggested);
  EXPECT_EQ(browser_->listFocus, 1);
  EXPECT_EQ(browser_->rightList->slideIn.current, 0);
  EXPECT_EQ(Status(), "Found 2 tags.");
}

TEST_F(TagSuggestionsTest, KeywordsFollowUnderIptcAndEverythingCounts) {
  KeywordsStayOutOfTheLibrary();
  for (int i = 10; i < 40; ++i) TheDB.GetTagId(u"beach" + Utf8ToUtf16(std::to_string(i)), false);
  IptcPicture("beach.jpg", {"alpha", "omega"})->selected = true;
  browser_->SuggestTags();
  const Dump rows = ListRows();
  ASSERT_EQ(rows.size(), 25u + 3);
  EXPECT_EQ(rows[24], "20018 beach34");
  EXPECT_EQ(Dump(rows.begin() + 25, rows.end()), (Dump{"--", "30000 alpha", "30001 omega"}));
  EXPECT_EQ(Status(), "Found 32 tags.");
}

TEST_F(TagSuggestionsTest, KeywordsAloneOpenNoList) {
  KeywordsStayOutOfTheLibrary();
  IptcPicture("zz.jpg", {"alpha"})->selected = true;
  browser_->SuggestTags();
  EXPECT_FALSE(browser_->rightList);
  EXPECT_EQ(Status(), "No tags found.");
}

TEST_F(TagSuggestionsTest, FoundTagsReplaceTheListAndAFindOfNothingLeavesIt) {
  TheDB.GetTagId(u"harbour", false);
  TheDB.GetTagId(u".harbour", false);
  // Found names come most recently used first.
  TheDB.Exec("update tag set lastused=100000 where name='.harbour'");
  Tagged(0, 0, {u"harbour"});
  browser_->BuildTagList(false);
  const ListView* standard = browser_->rightList.get();
  browser_->FindTags({u"nothing"});
  EXPECT_EQ(browser_->rightList.get(), standard);
  EXPECT_EQ(Status(), "No tags found.");

  browser_->listFocus = 0;
  browser_->FindTags({u" harb "});
  EXPECT_EQ(browser_->tagListKind, TagListFound);
  EXPECT_EQ(ListRows(), Dump{"20001 harbour"});
  EXPECT_EQ(browser_->listFocus, 0);
  EXPECT_EQ(Status(), "Found 2 tags.");
}

// A folder item has no name of a picture to resemble: it is asked nothing
// (taken for a picture of empty name, every tag would resemble it).
TEST_F(TagSuggestionsTest, FolderItemsGetNoSuggestions) {
  TheDB.GetTagId(u"harbour", false);
  TheDB.GetTagId(u"sunset", false);
  AddFolderItem("inner")->selected = true;
  Picture("sunset.jpg", true);
  browser_->SuggestTags();
  EXPECT_EQ(ListRows(), Dump{"20000 sunset"});
}

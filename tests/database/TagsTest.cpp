/*
 * Tests how the library stores and looks up tags. It covers trimming and skipping names on adding,
 * case folding for ASCII only with no wildcard meaning, one-step synonyms, removal,
 * comma-separated texts with quotes, and deleting and combining tags. The fixture installs
 * FakeClock on the connection, so lastused stamps can be compared with clock.now. The last cases
 * cover GetTopTags, GetConnectedTags and GetRecentTags, which keep their answers and count only
 * files linked into a real folder, and GetSearchSuggestions, which reads search history.
 */
#include <string>
#include <utility>
#include <vector>

#include "FakeClock.h"
#include "LibraryFixture.h"
#include "util/TextConversion.h"

namespace {

using Names = std::vector<std::u16string>;

class TagsTest : public LibraryTest {
 protected:
  // Installed in the constructor, so every tag a case stamps gets clock.now.
  TagsTest() { clock.Install(db); }

  // The number of pictures linked to a tag, counted straight from the link table.
  int Links(int tag) { return db.QueryInt("select count(*) from link_tag_file where tag=%d", tag); }
  int TagRows() { return db.QueryInt("select count(*) from tag"); }
  // A link of the file in a folder (or a view), as a picture shown there has.
  void Link(int file, int path) {
    db.Exec("insert into link_file_path (name,file,path) values ('f%d.jpg',%d,%d)", file, file, path);
  }
  // Links the file into the real folder /photos, the kind of path the library lists count.
  void InFolder(int file) { Link(file, db.GetPathId(u"/photos", false, false)); }

  FakeClock clock;
};

}  // namespace

TEST_F(TagsTest, AddingCutsBlanksSkipsShortNamesAndStampsLastUse) {
  // ' sunset ' is trimmed. 'ab' and the padded 'ab' are too short once trimmed, and the empty name
  // is skipped, so one tag row results.
  db.AddTags(1, {u" sunset ", u"ab", u"", u"  ab  "});
  EXPECT_EQ(db.GetFileTags(1), Names{u"sunset"});
  EXPECT_EQ(TagRows(), 1);
  // lastused holds the fake clock's time.
  EXPECT_EQ(db.QueryInt("select lastused from tag where name='sunset'"), clock.now);
}

// Names are equal ignoring ASCII case and nothing else: no character of a
// name is a wildcard, and letters outside ASCII compare exactly.
TEST_F(TagsTest, NamesMatchWithoutPatternMeaning) {
  db.AddTags(1, {u"abc", u"a_c", u"50%", u"Été"});
  struct Case {
    const char16_t* name;
    const char16_t* found;  // nullptr: no such tag
  } cases[] = {
      {u"abc", u"abc"}, {u"ABC", u"abc"}, {u"A_C", u"a_c"}, {u"a%", nullptr},
      {u"_bc", nullptr}, {u"50%", u"50%"}, {u"5%", nullptr}, {u"50_", nullptr},
      {u"Été", u"Été"}, {u"été", nullptr}, {u"abc ", nullptr},
  };
  // 'a_c' and '50%' exist literally, so 'A_C' finds 'a_c' only by folding case. 'a%', '_bc', '5%'
  // and '50_' would match only as patterns, so they are not found. A trailing blank is not cut
  // here, unlike when adding.
  for (const Case& c : cases) {
    EXPECT_EQ(db.TagExists(c.name), c.found != nullptr) << Utf16ToUtf8(c.name);
    if (c.found) {
      int id = db.GetTagId(c.name, false);
      EXPECT_EQ(db.QueryInt("select count(*) from tag where id=%d and name='%q'", id,
                            Utf16ToUtf8(c.found)),
                1)
          << Utf16ToUtf8(c.name);
    }
  }
  EXPECT_EQ(TagRows(), 4);
  // GetTagId with false creates a missing name, adding one more row with no pictures.
  int created = db.GetTagId(u"a%", false);
  EXPECT_EQ(TagRows(), 5);
  EXPECT_EQ(Links(created), 0);
  // Only file 1 was tagged, so 'abc' has one link.
  EXPECT_EQ(Links(db.GetTagId(u"abc", false)), 1);
}

TEST_F(TagsTest, SynonymNameTagsWithItsTargetOneStepOnly) {
  int beach = db.GetTagId(u"beach", false);
  int seaside = db.GetTagId(u"seaside", false);
  int coast = db.GetTagId(u"coast", false);
  // coast points to seaside, which points to beach.
  db.Exec("insert into synonym (from_tag,to_tag) values (%d,%d),(%d,%d)", seaside, beach, coast,
          seaside);
  db.AddTags(1, {u"Seaside"});
  // Adding a synonym's name, in any ASCII case, tags the file with its target.
  EXPECT_EQ(db.GetFileTags(1), Names{u"beach"});
  clock.now += 60;
  db.AddTags(1, {u"seaside"});
  // A second add of the same tag keeps a single link but moves lastused to the new time.
  EXPECT_EQ(Links(beach), 1);
  EXPECT_EQ(db.QueryInt("select lastused from tag where id=%d", beach), clock.now);
  // With true the name resolves through one synonym only: coast gives seaside, not beach.
  EXPECT_EQ(db.GetTagId(u"coast", true), seaside);
}

TEST_F(TagsTest, RemovingFindsTheTagItsNameShows) {
  db.AddTags(1, {u"sunset", u"\u00c9mile", u"beach"});
  db.AddTags(2, {u"sunset", u"\u00c9mile"});
  // ' Sunset ' is trimmed and its case folded. 'be' is too short and touches nothing, so beach
  // stays.
  db.RemoveTags(1, {u" Sunset ", u"\u00c9mile", u"be"});
  EXPECT_EQ(db.GetFileTags(1), Names{u"beach"});
  EXPECT_EQ(db.GetFileTags(2), (Names{u"sunset", u"\u00c9mile"}));
  // Only ASCII letters fold: the lower-case spelling is another name, made a
  // tag without pictures.
  db.RemoveTags(2, {u"\u00e9mile"});
  EXPECT_EQ(db.GetFileTags(2), (Names{u"sunset", u"\u00c9mile"}));
  EXPECT_EQ(Links(db.GetTagId(u"\u00e9mile", false)), 0);
}

TEST_F(TagsTest, TextsSplitAtCommasOutsideQuotes) {
  db.AddTagsText(1, u"sunset, \"Smith, John\" ,ab,,  beach");
  // The empty pieces and 'ab' are dropped, and the quoted name keeps its comma. The list is in
  // name order ignoring case, so 'Smith, John' falls between beach and sunset.
  EXPECT_EQ(db.GetFileTags(1), (Names{u"beach", u"Smith, John", u"sunset"}));
  // Removal folds case inside quotes too.
  db.RemoveTagsText(1, u"\"smith, john\",SUNSET");
  EXPECT_EQ(db.GetFileTags(1), Names{u"beach"});
}

TEST_F(TagsTest, DeletingATagRemovesItsLinksAndSynonymsBothWays) {
  db.AddTags(1, {u"beach", u"sea"});
  int beach = db.GetTagId(u"beach", false);
  int shore = db.GetTagId(u"shore", false);
  int sea = db.GetTagId(u"sea", false);
  db.Exec("insert into synonym (from_tag,to_tag) values (%d,%d),(%d,%d)", shore, beach, beach,
          sea);
  // The tag is deleted by its name spelled in another case.
  db.DeleteTag(u"BEACH");
  EXPECT_FALSE(db.TagExists(u"beach"));
  EXPECT_EQ(db.GetFileTags(1), Names{u"sea"});
  // Both synonyms are gone: shore to beach and beach to sea.
  EXPECT_EQ(db.QueryInt("select count(*) from synonym"), 0);
  // shore survives as a plain tag, so resolving it gives itself.
  EXPECT_EQ(db.GetTagId(u"shore", true), shore);
}

TEST_F(TagsTest, CombiningMovesPicturesAndRedirectsTheName) {
  db.AddTags(1, {u"sea", u"ocean"});
  db.AddTags(2, {u"sea"});
  db.AddTags(3, {u"ocean"});
  int sea = db.GetTagId(u"sea", false);
  int ocean = db.GetTagId(u"ocean", false);
  int brine = db.GetTagId(u"brine", false);
  db.Exec("insert into synonym (from_tag,to_tag) values (%d,%d)", brine, sea);
  // Every picture of sea moves to ocean, and file 1, which had both, ends with a single ocean
  // link.
  db.CombineTags(sea, ocean);
  EXPECT_EQ(db.GetFileTags(1), Names{u"ocean"});
  EXPECT_EQ(db.GetFileTags(2), Names{u"ocean"});
  EXPECT_EQ(db.GetFileTags(3), Names{u"ocean"});
  EXPECT_EQ(Links(sea), 0);
  EXPECT_TRUE(db.TagExists(u"sea"));
  // sea stays as a name and now resolves to ocean, and brine, which pointed at sea, also resolves
  // to ocean in one step.
  EXPECT_EQ(db.GetTagId(u"sea", true), ocean);
  EXPECT_EQ(db.GetTagId(u"brine", true), ocean);
}

// A tag dropped on itself, on another spelling of its name or on its own
// synonym resolves to one id twice: every link stays.
TEST_F(TagsTest, CombiningATagWithItselfChangesNothing) {
  db.AddTags(1, {u"Beach"});
  db.AddTags(2, {u"beach"});
  int shore = db.GetTagId(u"shore", false);
  int beach = db.GetTagId(u"beach", false);
  db.Exec("insert into synonym (from_tag,to_tag) values (%d,%d)", shore, beach);
  // Each pair resolves both of its names to beach's id before combining.
  const char16_t* pairs[][2] = {{u"beach", u"beach"}, {u"Beach", u"BEACH"}, {u"shore", u"beach"}};
  for (auto& pair : pairs)
    db.CombineTags(db.GetTagId(pair[0], true), db.GetTagId(pair[1], true));
  EXPECT_EQ(Links(beach), 2);
  // The single shore synonym is untouched.
  EXPECT_EQ(db.QueryInt("select count(*) from synonym"), 1);
  EXPECT_EQ(db.GetTagId(u"shore", true), beach);
}

TEST_F(TagsTest, TopTagsAreTheFiftyMostUsedInNameOrderReadOncePerRun) {
  // An empty first answer is not kept: after the tagging below, the fifty are read.
  EXPECT_TRUE(db.GetTopTags().empty());
  for (int file = 0; file < 52; ++file) InFolder(file);
  for (int tag = 0; tag < 52; ++tag) {
    std::u16string name = u"tag" + Utf8ToUtf16(std::to_string(100 + tag));
    // Tag k is put on files 0 to k, so tag100 has 1 picture and tag151 has 52. The two least used,
    // tag100 and tag101, fall outside the fifty.
    for (int file = 0; file <= tag; ++file) db.AddTags(file, {name});
  }
  std::vector<TagCount> top = db.GetTopTags();
  ASSERT_EQ(top.size(), 50u);
  // Name order puts tag102, with 3 pictures, first and tag151, with 52, last.
  EXPECT_EQ(top.front().name, u"tag102");
  EXPECT_EQ(top.front().count, 3);
  EXPECT_EQ(top.back().name, u"tag151");
  EXPECT_EQ(top.back().count, 52);
  EXPECT_FALSE(top.front().selected);
  db.AddTags(500, {u"latecomer"});
  // The later reads give the same fifty, with tag102 still first.
  EXPECT_EQ(db.GetTopTags().size(), 50u);
  EXPECT_EQ(db.GetTopTags().front().name, u"tag102");
}

TEST_F(TagsTest, ConnectedAndRecentTagsAreNameOrderedAndKept) {
  for (int file = 1; file <= 3; ++file) InFolder(file);
  db.AddTags(1, {u"beach", u"sea", u"sun"});
  clock.now += 10;
  db.AddTags(2, {u"beach", u"family"});
  // A tag with no picture is not connected.
  db.GetTagId(u"unused", false);
  EXPECT_EQ(db.GetConnectedTags(), (Names{u"beach", u"family", u"sea", u"sun"}));
  Names recent = db.GetRecentTags();
  EXPECT_EQ(recent, (Names{u"beach", u"family", u"sea", u"sun"}));
  db.AddTags(3, {u"newest"});
  // 'newest' is added after the list was read, and its file lies in the folder, yet the kept list
  // comes back unchanged.
  EXPECT_EQ(db.GetRecentTags(), recent);
}

// A file only in a view (the old content of a picture whose file was
// rewritten and re-filed) or in no path at all is nowhere to be seen: the
// library's lists leave it out, however recent its tags.
TEST_F(TagsTest, TheLibraryListsCountOnlyFilesThatLieInAFolder) {
  // File 1 is in the folder and the view, file 2 only in the folder, file 3 only in the view, and
  // file 4 has no link.
  const int view = db.GetPathId(u"album", true, true);
  InFolder(1);
  Link(1, view);
  InFolder(2);
  Link(3, view);
  db.AddTags(1, {u"sea"});
  db.AddTags(2, {u"sea", u"sun"});
  clock.now += 10;
  db.AddTags(3, {u"sea", u"old"});
  db.AddTags(4, {u"sea", u"none", u"old"});
  std::vector<std::pair<std::u16string, int>> top;
  for (const TagCount& entry : db.GetTopTags()) top.emplace_back(entry.name, entry.count);
  // sea counts files 1 and 2 only. old and none, on files 3 and 4, do not appear, though they are
  // the newest tags.
  EXPECT_EQ(top, (std::vector<std::pair<std::u16string, int>>{{u"sea", 2}, {u"sun", 1}}));
  EXPECT_EQ(db.GetConnectedTags(), (Names{u"sea", u"sun"}));
  EXPECT_EQ(db.GetRecentTags(), (Names{u"sea", u"sun"}));
}

TEST_F(TagsTest, SearchSuggestionsExtendTheTypedTextNewestFirst) {
  const char16_t* searches[] = {u"fast: sea", u"deep: seaside", u"fast: sea shells",
                                u"tags: sea", u"fast: sunset",  u"deep: sea shells"};
  for (const char16_t* search : searches) {
    clock.now += 10;
    // Each search is a virtual path, logged as search history ten seconds after the one before it.
    db.AddHistory(HistorySearch, db.GetPathId(search, true, false));
  }
  // The typed text is trimmed, and suggestions that extend 'sea' come newest first. A text reached
  // by two searches is repeated, as 'sea shells' is.
  EXPECT_EQ(db.GetSearchSuggestions(u"  sea "),
            (Names{u"sea shells", u"sea shells", u"seaside"}));
  EXPECT_EQ(db.GetSearchSuggestions(u"").size(), 5u);
  EXPECT_EQ(db.GetSearchSuggestions(u"").front(), u"sea shells");
  // A quote in the typed text gives no suggestion and raises no SQL error.
  EXPECT_TRUE(db.GetSearchSuggestions(u"it's").empty());
}

/*
 * Tests the tag look-ups: FindTags for typed terms, CompleteTag for partly typed text, and
 * SuggestTags for a picture. TagQueryTest inserts tags straight into the tag table with a chosen
 * lastused value so that ordering by time can be pinned down. The suggestion tests build files
 * with IPTC fields and close modification times. They switch the global UseFuzzyMatching flag and
 * set it back to 1 at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SearchFixture.h"
#include "database/DBFile.h"
#include "runtime/RuntimeValues.h"
#include "support/IptcJpeg.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

using Tags = std::vector<std::u16string>;

class TagQueryTest : public SearchLibraryTest {
 protected:
  // %q quotes the name inside the SQL text.
  void AddTag(const std::string& name, int lastused) {
    db.Exec("insert into tag (name,lastused) values ('%q',%d)", name, lastused);
  }
};

// Counts repeats, since a suggestion list may hold one name more than once.
int Count(const Tags& names, const std::u16string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace

TEST_F(TagQueryTest, FindTagsMatchesEveryTermLatestHourFirstThenNamesFromZToA) {
  // hour is a whole multiple of 3600. hour + 10 through hour + 3599 fall in one hour, and hour -
  // 7200 falls two hours earlier.
  const int hour = 3600 * 350000;
  AddTag("red car", hour + 10);
  AddTag("Car Red", hour + 20);
  AddTag("red bus", hour + 30);
  AddTag("old red car", hour - 7200);
  AddTag("zed red car", hour + 3599);
  // Terms match in any order and without regard to case. The three latest-hour tags come first, by
  // name from Z to A ignoring case, followed by old red car. red bus has no "car" and is left out.
  EXPECT_EQ(db.FindTags(SearchTerms(u"car RED")), (Tags{u"zed red car", u"red car", u"Car Red",
                                                         u"old red car"}));
  EXPECT_EQ(db.FindTags(SearchTerms(u"car -old")), (Tags{u"zed red car", u"red car", u"Car Red"}));
  EXPECT_EQ(db.FindTags(SearchTerms(u"bus OR old")), (Tags{u"red bus", u"old red car"}));
  // results:5 alone gives no condition and no names.
  EXPECT_TRUE(db.FindTags(SearchTerms(u"results:5")).empty());
  EXPECT_TRUE(db.FindTags({}).empty());
}

TEST_F(TagQueryTest, FindTagsGivesAtMostFifty) {
  for (int k = 0; k < 60; ++k) AddTag("tag " + std::to_string(100 + k), 0);
  Tags found = db.FindTags(SearchTerms(u"tag"));
  ASSERT_EQ(found.size(), 50u);
  // Every lastused is equal, so names run in descending order with tag 159 first, and only 50 of
  // the 60 are returned.
  EXPECT_EQ(found.front(), u"tag 159");
}

TEST_F(TagQueryTest, CompletionsBeginAWordOfTheNameLatestDayFirst) {
  // day is a whole multiple of 86400, and cab is used on the following day.
  const int day = 86400 * 15000;
  AddTag("ca", day);
  AddTag("cat", day + 100);
  AddTag("big cat", day + 50);
  AddTag("Castle", day + 200);
  AddTag("scat", day + 300);
  AddTag("cab", day + 86400);
  // The text is trimmed. "ca", which equals the text, and "scat", where ca starts no word, are
  // left out. cab from the later day comes first, and the rest follow by name from A to Z ignoring
  // case.
  EXPECT_EQ(db.CompleteTag(u"  ca "), (Tags{u"cab", u"big cat", u"Castle", u"cat"}));
  EXPECT_EQ(db.CompleteTag(u"ca"), db.CompleteTag(u"  ca "));
  EXPECT_TRUE(db.CompleteTag(u"   ").empty());
  EXPECT_TRUE(db.CompleteTag(u"").empty());
  // Text containing a quote finds nothing and gives no error.
  EXPECT_EQ(db.CompleteTag(u"it's"), Tags{});
}

TEST_F(TagQueryTest, CompletionsAreAtMostTen) {
  for (int k = 0; k < 12; ++k) AddTag("word" + std::to_string(10 + k), 0);
  // Twelve tags match and ten are kept.
  EXPECT_EQ(db.CompleteTag(u"wo").size(), 10u);
}

TEST_F(TagQueryTest, SuggestionsComeFromTheNameCaptionWordsAndNeighbours) {
  for (const char* name : {"holiday", "new york", "york new", "sunset glow", "beach", "bea",
                           "wonderful holidays"})
    AddTag(name, 0);
  // Dataset 2:120 holds "newyork" and 2:105 holds "a sunset at the beach".
  const std::string path = MakeIptcJpeg(folder, "IMG1234Holiday.jpg",
                                        IptcDataset(2, 120, "newyork") +
                                            IptcDataset(2, 105, "a sunset at the beach"));
  const int time = 1290000000;
  SetFileModifiedTime(Utf8ToUtf16(path), time);
  DBFile picture(Utf8ToUtf16(path), time, false, false, std::u16string());
  int id = db.AddFile(db.GetPathId(picture.FolderText(), false, false), picture);
  db.AddTags(id, {u"own tag"});
  const std::string near = folder.Write("near.jpg", "other bytes");
  // The neighbour is 119 seconds later and the far file 120. The expectations count the first and
  // not the second.
  SetFileModifiedTime(Utf8ToUtf16(near), time + 119);
  DBFile neighbour(Utf8ToUtf16(near), time + 119, false, false, std::u16string());
  db.AddTags(db.AddFile(db.GetPathId(neighbour.FolderText(), false, false), neighbour), {u"near tag"});
  const std::string far = folder.Write("far.jpg", "far bytes");
  SetFileModifiedTime(Utf8ToUtf16(far), time + 120);
  DBFile distant(Utf8ToUtf16(far), time + 120, false, false, std::u16string());
  db.AddTags(db.AddFile(db.GetPathId(distant.FolderText(), false, false), distant), {u"far tag"});

  g_runtime.UseFuzzyMatching = 1;
  Tags names = db.SuggestTags(picture);
  // "IMG1234Holiday" holds the letters of "holiday"; "newyork" those of
  // "new york" reordered; "beach" and "sunset" are words of the headline.
  EXPECT_GE(Count(names, u"holiday"), 1);
  EXPECT_GE(Count(names, u"new york"), 1);
  EXPECT_GE(Count(names, u"york new"), 1);
  EXPECT_GE(Count(names, u"beach"), 1);
  EXPECT_GE(Count(names, u"sunset glow"), 1);
  EXPECT_EQ(Count(names, u"own tag"), 1);
  EXPECT_EQ(Count(names, u"near tag"), 1);
  EXPECT_EQ(Count(names, u"far tag"), 0);
  EXPECT_GE(Count(names, u"wonderful holidays"), 1);
  // Suggesting leaves no transaction open.
  EXPECT_FALSE(TransactionOpen());

  g_runtime.UseFuzzyMatching = 0;
  Tags withoutFuzzy = db.SuggestTags(picture);
  // Fuzzy matching must add at least one "wonderful holidays" hit.
  EXPECT_LT(Count(withoutFuzzy, u"wonderful holidays"), Count(names, u"wonderful holidays"));
  // Put back for later tests that read the global.
  g_runtime.UseFuzzyMatching = 1;
}

TEST_F(TagQueryTest, ANameWithoutLettersOrDigitsContainsEveryTag) {
  AddTag("alpha", 0);
  AddTag("beta gamma", 0);
  const std::string path = folder.Write("-_-.jpg", "no letters");
  DBFile picture(Utf8ToUtf16(path), GetFileModifiedTime(Utf8ToUtf16(path)), false, false,
                 std::u16string());
  // The name has no letter or digit, so every tag is suggested, in name order.
  EXPECT_EQ(db.SuggestTags(picture), (Tags{u"alpha", u"beta gamma"}));
}

TEST_F(TagQueryTest, ALongCaptionTakesPartThroughItsWordsOnly) {
  AddTag("wonderful", 0);
  std::string caption;
  for (int k = 0; k < 6; ++k) caption += "wonderful ";
  // Six "wonderful " words make 60 characters.
  ASSERT_EQ(caption.size(), 60u);
  const std::string path = MakeIptcJpeg(folder, "x.jpg", IptcDataset(2, 120, caption));
  DBFile picture(Utf8ToUtf16(path), GetFileModifiedTime(Utf8ToUtf16(path)), false, false,
                 std::u16string());
  g_runtime.UseFuzzyMatching = 0;
  // Without fuzzy matching, each of the six words yields one suggestion; with it, twelve are
  // expected.
  EXPECT_EQ(Count(db.SuggestTags(picture), u"wonderful"), 6);
  g_runtime.UseFuzzyMatching = 1;
  EXPECT_EQ(Count(db.SuggestTags(picture), u"wonderful"), 12);
}

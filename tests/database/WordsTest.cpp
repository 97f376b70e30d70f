/*
 * Checks how text is split into words and stored. AddWords applies the minimum and maximum lengths
 * from LibraryOptions, folds case into one word row, and adds one link per file. IndexFileWords
 * takes words from a file's name and its IPTC datasets, and passes over a file it cannot read.
 * WordsOfFile reads back a file's words for comparison.
 */
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "database/DBFile.h"
#include "database/LibraryOptions.h"
#include "support/IptcJpeg.h"
#include "util/TextConversion.h"

namespace {

using Names = std::vector<std::u16string>;

using WordsTest = LibraryTest;

}  // namespace

TEST_F(WordsTest, WordsWithinTheLimitsAreIndexedAndCounted) {
  // cut true leaves out the extension, giving 2 words against 3 with "jpg". count counts
  // occurrences, so "sea sea" gives 2 while storing one word. words are listed in case-insensitive
  // order.
  struct Case {
    const char16_t* text;
    bool cut;
    int minLength, maxLength;
    int count;
    Names words;
  } cases[] = {
      {u"holiday_2007_sea.jpg", true, 3, 25, 2, {u"holiday", u"sea"}},
      {u"holiday_2007_sea.jpg", false, 3, 25, 3, {u"holiday", u"jpg", u"sea"}},
      {u"HarbourPhotoAtDusk", false, 3, 25, 3, {u"Dusk", u"Harbour", u"Photo"}},
      {u"at it by", false, 3, 25, 0, {}},
      {u"ab abc abcdef", false, 3, 5, 1, {u"abc"}},
      {u"a bb", false, 1, 2, 2, {u"a", u"bb"}},
      {u"sea sea", false, 3, 25, 2, {u"sea"}},
      {u"", false, 3, 25, 0, {}},
      {u"every word", false, -1, 25, 0, {}},  // a negative minimum is a huge one
  };
  // Each case indexes into a new file id, so its words never mix with an earlier case's.
  int file = 0;
  for (const Case& c : cases) {
    ++file;
    LibraryOptions options;
    options.minWordLength = c.minLength;
    options.maxWordLength = c.maxLength;
    db.SetOptions(options);
    EXPECT_EQ(db.AddWords(file, c.text, c.cut), c.count) << Utf16ToUtf8(c.text);
    EXPECT_EQ(WordsOfFile(db, file), c.words) << Utf16ToUtf8(c.text);
  }
}

TEST_F(WordsTest, AWordIsOneRowWhateverItsCaseAndOneLinkPerFile) {
  EXPECT_EQ(db.AddWords(1, u"Beach", false), 1);
  // The same word for the same file adds no second link, yet the count is still 1.
  EXPECT_EQ(db.AddWords(1, u"beach", false), 1);
  EXPECT_EQ(db.AddWords(2, u"BEACH", false), 1);
  EXPECT_EQ(db.QueryInt("select count(*) from word"), 1);
  // The first spelling, "Beach", is the one kept.
  EXPECT_EQ(db.QueryTable("select name from word").Text(0, 0), u"Beach");
  EXPECT_EQ(db.QueryInt("select count(*) from link_word_file"), 2);
}

TEST_F(WordsTest, FileWordsComeFromItsNameAndIptcTexts) {
  // "(c)", "at" and "no" fall under the minimum length of 3 and are dropped.
  const std::string datasets = IptcDataset(2, 120, "Ships at dusk") + IptcDataset(2, 105, "Harbour") +
                               IptcDataset(2, 116, "(c) Anne Example") +
                               IptcDataset(2, 25, "lighthouse") + IptcDataset(2, 25, "no");
  const std::string jpeg = MakeIptcJpeg(folder, "evening_walk.jpg", datasets);
  DBFile picture(Utf8ToUtf16(jpeg), 0, false, false, u"");
  db.IndexFileWords(1, picture);
  EXPECT_EQ(WordsOfFile(db, 1), (Names{u"Anne", u"dusk", u"evening", u"Example", u"Harbour", u"lighthouse",
                               u"Ships", u"walk"}));
}

// A file that is no JPEG, or is missing, gives the words of its name and
// nothing fails.
TEST_F(WordsTest, UnreadableIptcDataIsPassedOverQuietly) {
  // A PNG signature followed by junk gives a file whose IPTC data cannot be read.
  const std::string png = folder.Write("blue_lagoon.png", "\x89PNG\r\n\x1a\n not really");
  const char* paths[] = {"blue_lagoon.png", "blue_lagoon.jpg"};
  // The second path is never written, so that file is missing.
  std::u16string full[] = {Utf8ToUtf16(png), folder.WideFile(paths[1])};
  for (int i = 0; i < 2; ++i) {
    DBFile file(full[i], 0, false, false, u"");
    db.IndexFileWords(i + 1, file);
    EXPECT_EQ(WordsOfFile(db, i + 1), (Names{u"blue", u"lagoon"})) << paths[i];
  }
  EXPECT_TRUE(boxes.Texts().empty());
}

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/IptcFixtures.h"
#include "metadata/IPTCFile.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

std::u16string W(const std::string& utf8) { return Utf8ToUtf16(utf8); }

// Returns the warning text, or "(no exception)" so that a call which does not throw fails the
// comparison with a readable value. Other exception types escape.
std::string WarningOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (CWarningExp& e) {
    return e.Message();
  }
  return "(no exception)";
}

std::string Keywords(const IPTCInfo& info) {
  std::string joined;
  for (const std::u16string& k : info.keywords) joined += (joined.empty() ? "" : "|") + Utf16ToUtf8(k);
  return joined;
}

// Splits on '|' and sorts, for comparisons that ignore order. An empty string gives no parts. The
// loop ends only through the break at the last part, since `joined` never shrinks.
std::vector<std::string> Sorted(std::string joined) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (!joined.empty()) {
    size_t bar = joined.find('|', start);
    parts.push_back(joined.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::sort(parts.begin(), parts.end());
  return parts;
}

// The record:tag column of the `iptc` tool's listing.
std::vector<std::string> TagOrder(const std::string& path) {
  std::vector<std::string> tags;
  // Each listing row starts with record:tag in five characters, such as "2:025", so the result
  // shows order without values.
  for (const std::string& row : IptcToolListing(path)) tags.push_back(row.substr(0, 5));
  return tags;
}

}  // namespace

TEST(IptcInfo, AddKeywordSkipsDuplicatesIgnoringAsciiCase) {
  IPTCInfo info;
  // Seven inputs leave five. "sea" and "SEA" fold onto the first spelling, "Sea", which is the one
  // kept. "élan" stays because É is not ASCII, and "Sea " stays because of its trailing space.
  for (const char16_t* k : {u"Sea", u"sea", u"SEA", u"sky", u"Élan", u"élan", u"Sea "}) info.AddKeyword(k);
  ASSERT_EQ(info.keywords.size(), 5u);
  EXPECT_EQ(info.keywords[0], u"Sea");
  EXPECT_EQ(info.keywords[1], u"sky");
  EXPECT_EQ(info.keywords[2], u"Élan");  // only ASCII letters fold
  EXPECT_EQ(info.keywords[3], u"élan");
  EXPECT_EQ(info.keywords[4], u"Sea ");
}

TEST(IptcRead, FilesWithoutIptcDataReadEmpty) {
  TestFolder folder;
  const std::string plain = ReadFileBytes(MakePlainJpeg(folder, "plain.jpg"));
  const std::string garbage = "\x1C\x02";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"no-app13.jpg", plain},
      {"no-iptc-resource.jpg", WithApp13(plain, PhotoshopBlock(nullptr))},
      {"not-photoshop.jpg", WithApp13(plain, std::string("Adobe_Photoshop2.5:\0abcdefgh", 28))},
      {"unparsable.jpg", WithApp13(plain, PhotoshopBlock(&garbage))},
  };
  // None of the four shapes throws: a JPEG with no APP13, a Photoshop block without an IPTC
  // resource, an APP13 with another signature (sized explicitly because it holds a NUL), and an
  // unparsable resource. Each reads as empty.
  for (const auto& c : cases) {
    const std::string path = folder.Write(c.name, c.bytes);
    const IPTCInfo info = ReadIPTC(W(path));
    EXPECT_TRUE(info.caption.empty() && info.headline.empty() && info.copyrightNotice.empty()) << c.name;
    EXPECT_TRUE(info.keywords.empty()) << c.name;
    EXPECT_TRUE(ReadIptcValues(W(path), 25).empty()) << c.name;
  }
}

TEST(IptcRead, UnreadableFilesThrowOrGiveNothing) {
  TestFolder folder;
  const std::string png = folder.File("picture.png");
  ASSERT_EQ(std::system(("convert -size 8x8 xc:red '" + png + "'").c_str()), 0);
  // ReadIPTC throws one message for a file it opens but cannot parse as JPEG, and another for a
  // path it cannot read, which includes a folder. ReadIptcValues returns empty for both.
  EXPECT_EQ(WarningOf([&] { ReadIPTC(W(png)); }), "IPTC header malformed");
  EXPECT_EQ(WarningOf([&] { ReadIPTC(W(folder.File("missing.jpg"))); }), "IPTC read failed");
  EXPECT_EQ(WarningOf([&] { ReadIPTC(W(folder.Path())); }), "IPTC read failed");
  EXPECT_TRUE(ReadIptcValues(W(png), 25).empty());
  EXPECT_TRUE(ReadIptcValues(W(folder.File("missing.jpg")), 25).empty());
}

TEST(IptcRead, TextsByTagNumberLaterOnesWinKeywordsDeduplicated) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(
      folder, "a.jpg",
      IptcDataset(1, 0, std::string("\0\4", 2)) + IptcDataset(1, 120, std::string("\0\7", 2)) +
          IptcDataset(2, 25, "Sea") + IptcDataset(2, 25, "sea") + IptcDataset(2, 25, "SEA") +
          IptcDataset(2, 25, "blue") + IptcDataset(2, 116, "\xC2\xA9 2024 Ann") +
          IptcDataset(2, 120, "first") + IptcDataset(2, 120, "second") +
          IptcDataset(3, 105, "headline from record 3"));
  // Texts are kept by tag number alone and the last one wins. 1:120 and then the first 2:120 are
  // overwritten by "second", and tag 105 from record 3 still fills the headline. For keywords, the
  // first of each case-folded spelling is kept.
  const IPTCInfo info = ReadIPTC(W(path));
  EXPECT_EQ(info.caption, u"second");
  EXPECT_EQ(info.headline, u"headline from record 3");
  EXPECT_EQ(info.copyrightNotice, u"© 2024 Ann");
  EXPECT_EQ(Keywords(info), "Sea|blue");
}

TEST(IptcRead, LongAndLatin1Texts) {
  TestFolder folder;
  const std::string cutInCharacter = std::string(4094, 'a') + "\xC3\xA9" + "tail";
  const struct {
    std::string stored;
    std::u16string read;
  } cases[] = {
      {std::string(5000, 'x'), std::u16string(4095, u'x')},
      {cutInCharacter, std::u16string(4094, u'a')},
      {"Caf\xE9 au lait", u"Caf"},  // Latin-1 read as UTF-8 stops at the first bad byte
  };
  // A 5000-byte caption reads as 4095 characters. When that limit would split the two-byte é, the
  // read stops at 4094 so no half character is kept.
  for (const auto& c : cases) {
    const std::string path = MakeIptcJpeg(folder, "a.jpg", IptcDataset(2, 120, c.stored));
    EXPECT_EQ(ReadIPTC(W(path)).caption, c.read);
  }
}

TEST(IptcRead, ValuesOfOneDatasetInFileOrder) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(
      folder, "a.jpg",
      IptcDataset(1, 0, std::string("\0\4", 2)) + IptcDataset(1, 90, "\x1B%G") + IptcDataset(2, 25, "red") +
          IptcDataset(2, 25, "blue") + IptcDataset(2, 25, "Red") + IptcDataset(2, 25, std::string(1500, 'k')) +
          IptcDataset(2, 105, "Head"));
  // Unlike ReadIPTC, the values come back in file order without case folding, so "red" and "Red"
  // both stay. Keyword values are capped at 1023 characters.
  const std::vector<std::u16string> keywords = ReadIptcValues(W(path), 25);
  ASSERT_EQ(keywords.size(), 4u);
  EXPECT_EQ(keywords[0], u"red");
  EXPECT_EQ(keywords[1], u"blue");
  EXPECT_EQ(keywords[2], u"Red");
  EXPECT_EQ(keywords[3], std::u16string(1023, u'k'));
  EXPECT_EQ(ReadIptcValues(W(path), 105), std::vector<std::u16string>{u"Head"});
  // Tag 90 is found in record 1, and its bytes come back as lowercase hex pairs separated by
  // spaces.
  EXPECT_EQ(ReadIptcValues(W(path), 90), std::vector<std::u16string>{u"1b 25 47"});
  EXPECT_TRUE(ReadIptcValues(W(path), 0).empty());  // numbers are skipped
}

TEST(IptcWrite, IndependentReadersSeeTheRecordInOrder) {
  TestFolder folder;
  const std::string plain = ReadFileBytes(MakePlainJpeg(folder, "plain.jpg"));
  IPTCInfo info;
  info.caption = W("Grüße aus Köln ☀");
  info.headline = u"Sunset";
  info.copyrightNotice = W("© 2024 Ann Example");
  // AddKeyword drops "SEA", leaving three keywords; hence the three 2:025 rows expected below.
  for (const char* k : {"sea", "Sky", "Ölberg", "SEA"}) info.AddKeyword(W(k));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"no-app13.jpg", plain},
      {"no-iptc-resource.jpg", WithApp13(plain, PhotoshopBlock(nullptr))},
  };
  // The record is written once onto a JPEG with no APP13 and once onto one whose Photoshop block
  // has no IPTC resource. The writer must create the segment in the first case and add the
  // resource in the second.
  for (const auto& c : cases) {
    const std::string path = folder.Write(c.name, c.bytes);
    WriteIPTC(info, W(path));
    EXPECT_EQ(ExifToolValue(path, "Caption-Abstract"), "Grüße aus Köln ☀") << c.name;
    EXPECT_EQ(ExifToolValue(path, "Headline"), "Sunset");
    EXPECT_EQ(ExifToolValue(path, "CopyrightNotice"), "© 2024 Ann Example");
    EXPECT_EQ(Sorted(ExifToolValue(path, "Keywords")), Sorted("sea|Sky|Ölberg"));
    EXPECT_EQ(ExifToolValue(path, "CodedCharacterSet"), "UTF8");
    const std::vector<std::string> rows = IptcToolListing(path);
    // The writer puts out 1:000, the 1:090 character set and 2:000 ahead of the texts, then the
    // rest by tag, whatever order they were added in. Each row reads tag, length, value.
    EXPECT_EQ(TagOrder(path), (std::vector<std::string>{"1:000", "1:090", "2:000", "2:025", "2:025", "2:025",
                                                         "2:105", "2:116", "2:120"}));
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], "1:000 2 4");
    EXPECT_EQ(rows[1], "1:090 3 1b 25 47");
    EXPECT_EQ(rows[2], "2:000 2 4");
    EXPECT_EQ(rows[6], "2:105 6 Sunset");
    const IPTCInfo back = ReadIPTC(W(path));
    EXPECT_EQ(back.caption, info.caption);
    EXPECT_EQ(back.headline, info.headline);
    EXPECT_EQ(back.copyrightNotice, info.copyrightNotice);
    EXPECT_EQ(Sorted(Keywords(back)), Sorted("sea|Sky|Ölberg"));
  }
  // The Photoshop block's other resources stay.
  EXPECT_EQ(ExifToolValue(folder.File("no-iptc-resource.jpg"), "XResolution", "Photoshop"), "72");
}

TEST(IptcWrite, OtherDatasetsStayInRecordAndTagOrder) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(
      folder, "a.jpg",
      IptcDataset(2, 120, "Old caption") + IptcDataset(2, 90, "Paris") + IptcDataset(2, 25, "old") +
          IptcDataset(2, 55, "20240101") + IptcDataset(2, 5, "Object"));
  IPTCInfo info = ReadIPTC(W(path));
  info.keywords = {u"new", u"other"};
  // Datasets the IPTCInfo does not model (2:005, 2:055, 2:090) survive and are sorted in with the
  // rest. 2:105 and 2:116 appear although the source had neither.
  WriteIPTC(info, W(path));
  EXPECT_EQ(TagOrder(path), (std::vector<std::string>{"1:000", "1:090", "2:000", "2:005", "2:025", "2:025",
                                                       "2:055", "2:090", "2:105", "2:116", "2:120"}));
  EXPECT_EQ(ExifToolValue(path, "City"), "Paris");
  EXPECT_EQ(ExifToolValue(path, "ObjectName"), "Object");
  EXPECT_EQ(ExifToolValue(path, "DateCreated"), "2024:01:01");
  EXPECT_EQ(ExifToolValue(path, "Caption-Abstract"), "Old caption");
  EXPECT_EQ(Sorted(ExifToolValue(path, "Keywords")), Sorted("new|other"));
}

TEST(IptcWrite, EmptyTextsStayAsEmptyDatasetsAndNoKeywordsRemovesAll) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(
      folder, "a.jpg", IptcDataset(2, 25, "one") + IptcDataset(2, 25, "two") + IptcDataset(2, 120, "Caption"));
  WriteIPTC(IPTCInfo(), W(path));
  EXPECT_EQ(IptcToolListing(path), (std::vector<std::string>{"1:000 2 4", "1:090 3 1b 25 47", "2:000 2 4",
                                                              "2:105 0", "2:116 0", "2:120 0"}));
  EXPECT_EQ(ExifToolValue(path, "Keywords"), "");
}

// Texts the record did not change keep their bytes, so text a reader could
// only see shortened (Latin-1, longer than the read buffer) is never
// written back shortened; Latin-1 is turned into UTF-8 when the data is
// marked UTF-8, so every reader sees the same text as before.
TEST(IptcWrite, UnchangedTextsSurviveARewriteOfOtherKeywords) {
  TestFolder folder;
  std::string longCaption;
  while (longCaption.size() < 4990) longCaption += "Long caption \xC3\xA9t\xC3\xA9 ";
  longCaption.resize(4990);
  longCaption += "0123456789";
  const struct {
    const char* name;
    std::string datasets;
  } cases[] = {
      {"latin1.jpg", IptcDataset(2, 25, "M\xFCnchen") + IptcDataset(2, 25, "sea") +
                         IptcDataset(2, 25, "M\xE4rz") + IptcDataset(2, 90, "K\xF6ln") +
                         IptcDataset(2, 120, "Caf\xE9 au lait, cr\xE8me br\xFBl\xE9" "e")},
      {"long.jpg", IptcDataset(1, 90, "\x1B%G") + IptcDataset(2, 25, "sea") + IptcDataset(2, 25, "sky") +
                       IptcDataset(2, 105, std::string(70, 'h')) + IptcDataset(2, 120, longCaption)},
  };
  for (const auto& c : cases) {
    const std::string path = MakeIptcJpeg(folder, c.name, c.datasets);
    const std::string tags[] = {"Caption-Abstract", "Headline", "City", "Keywords"};
    std::vector<std::string> before;
    for (const std::string& tag : tags) before.push_back(ExifToolValue(path, tag));

    IPTCInfo info = ReadIPTC(W(path));
    // Only "sea" changes, to "beach". The other texts were read shortened or as Latin-1, so they
    // must come back from the file's own bytes.
    std::replace(info.keywords.begin(), info.keywords.end(), std::u16string(u"sea"), std::u16string(u"beach"));
    WriteIPTC(info, W(path));

    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ExifToolValue(path, tags[i]), before[i]) << c.name << " " << tags[i];
    std::string keywords = before[3];
    keywords.replace(keywords.find("sea"), 3, "beach");
    EXPECT_EQ(Sorted(ExifToolValue(path, "Keywords")), Sorted(keywords)) << c.name;
  }
  EXPECT_EQ(ExifToolValue(folder.File("latin1.jpg"), "Caption-Abstract"), "Café au lait, crème brûlée");
  EXPECT_EQ(Sorted(ExifToolValue(folder.File("latin1.jpg"), "Keywords")), Sorted("München|beach|März"));
  EXPECT_EQ(ExifToolValue(folder.File("long.jpg"), "Caption-Abstract"), longCaption);
}

TEST(IptcWrite, ChangedLatin1TextIsWrittenAsTheNewText) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(folder, "a.jpg", IptcDataset(2, 120, "Caf\xE9"));
  IPTCInfo info = ReadIPTC(W(path));
  // The caption changed, so the new text is stored as UTF-8 in place of the old Latin-1 bytes;
  // both ExifTool and ReadIPTC read it back.
  info.caption = W("Café noir");
  WriteIPTC(info, W(path));
  EXPECT_EQ(ExifToolValue(path, "Caption-Abstract"), "Café noir");
  EXPECT_EQ(ReadIPTC(W(path)).caption, W("Café noir"));
}

TEST(IptcWrite, UnknownFieldNameIsRefused) {
  IptcData* data = iptc_data_new();
  const unsigned char bytes[] = {'x'};
  // An unknown name throws before anything is added, so the count stays 0.
  EXPECT_EQ(WarningOf([&] { SetIPTCField(data, "NoSuchTag", bytes, 1); }), "Invalid tag name 'NoSuchTag'");
  EXPECT_EQ(data->count, 0u);
  SetIPTCField(data, "Headline", bytes, 1);
  SetIPTCField(data, "Headline", bytes, 1);
  // Setting the same tag twice leaves one dataset, so SetIPTCField replaces rather than appends.
  EXPECT_EQ(data->count, 1u);
  iptc_data_unref(data);
}

// A wide path that does not convert whole must not be cut at the bad place:
// "a.jpg" + an unpaired surrogate + ".txt" would otherwise read and rewrite
// "a.jpg".
TEST(IptcPaths, IllFormedWidePathsNameNoOtherFile) {
  TestFolder folder;
  const std::string victim = MakeIptcJpeg(folder, "a.jpg", IptcDataset(2, 25, "kept"));
  const std::string original = ReadFileBytes(victim);
  // One path gets an unpaired high surrogate and the other a NUL, each followed by ".txt".
  std::u16string unpaired = W(victim);
  unpaired += u'\xD800';
  std::u16string withNul = W(victim);
  withNul += u'\0';
  IPTCInfo info;
  info.caption = u"overwritten";
  for (const std::u16string& path : {unpaired + u".txt", withNul + u".txt"}) {
    // Each operation treats the path as unreadable or missing. Afterwards the victim's bytes and
    // its keyword are unchanged.
    EXPECT_EQ(WarningOf([&] { ReadIPTC(path); }), "IPTC read failed");
    EXPECT_TRUE(ReadIptcValues(path, 25).empty());
    EXPECT_EQ(WarningOf([&] { WriteIPTC(info, path); }), "File not found\n");
  }
  EXPECT_EQ(ReadFileBytes(victim), original);
  EXPECT_EQ(ReadIptcValues(W(victim), 25), std::vector<std::u16string>{u"kept"});
}

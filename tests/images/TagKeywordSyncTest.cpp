#include <sys/stat.h>

#include "ImageLibraryFixture.h"
#include "platform/FileRewrite.h"
#include "settings/Settings.h"
#include "support/IptcFixtures.h"
#include "util/TextConversion.h"

namespace {

using Names = std::vector<std::u16string>;

// What the tag commands do to a picture whose tags they change.
void Tag(Image& picture, const Names& names) {
  TheDB.AddTags(picture.GetId(), names);
  picture.tagsChanged = true;
  picture.ClearTagCache();
}

std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

}  // namespace

// The keywords become the visible tags; the rewritten file has new bytes,
// and everything the user gave the picture follows it to them.
TEST_F(ImageLibraryTest, TaggedJpegGetsItsTagsAsKeywordsAndKeepsEverythingElse) {
  const std::string file = MakeIptcJpeg(folder, "sea.jpg",
                                        IptcDataset(2, 120, "Harbour at dusk") + IptcDataset(2, 25, "boats"));
  const std::u16string path = Utf8ToUtf16(file);
  auto picture = Show(path);
  const int oldId = picture->id;
  EXPECT_EQ(picture->GetTags(false), Names{u"boats"});  // the file's keyword, taken in when first met
  const int trip = db.GetPathId(u"Trip", true, true);
  Show(path, u"Trip");
  db.SetPosition(u"sea.jpg", oldId, trip, picture->modified, 7.0f, 8.0f);
  db.SetPosition(u"sea.jpg", oldId, FolderId(), picture->modified, 12.5f, -3.0f);
  Tag(*picture, {u"sunset", u".favorite"});
  picture->RotateBy(90);
  picture.reset();

  EXPECT_EQ(ExifToolValue(file, "Keywords"), "boats|sunset");
  EXPECT_EQ(ExifToolValue(file, "Caption-Abstract"), "Harbour at dusk");
  EXPECT_TRUE(LeftoverTemporaries(folder.Path()).empty());

  auto next = Show(path);
  EXPECT_NE(next->id, oldId);
  EXPECT_EQ(next->GetTags(false), (Names{u".favorite", u"boats", u"sunset"}));
  EXPECT_TRUE(next->GetFlag(FavoriteFlag));
  EXPECT_EQ(next->rotationTarget, 90.0f);
  EXPECT_TRUE(next->positionStored);
  EXPECT_EQ(next->position.x, 12.5f);
  EXPECT_EQ(next->position.y, -3.0f);
  auto inView = Show(path, u"Trip");
  EXPECT_EQ(inView->id, next->id);
  EXPECT_TRUE(inView->positionStored);
  EXPECT_EQ(inView->position.x, 7.0f);
  EXPECT_EQ(boxes.Text(), "");
}

// A file without IPTC data gets a record of empty texts and the keywords.
TEST_F(ImageLibraryTest, PlainJpegGetsEmptyTextsAndTheKeywords) {
  const std::string file = MakePlainJpeg(folder, "plain.jpg");
  auto picture = Show(Utf8ToUtf16(file));
  Tag(*picture, {u"harbour", u"boats"});
  picture.reset();
  EXPECT_EQ(IptcToolListing(file), (std::vector<std::string>{"1:000 2 4", "1:090 3 1b 25 47", "2:000 2 4", "2:025 5 boats",
                                                              "2:025 7 harbour", "2:105 0", "2:116 0", "2:120 0"}));
}

// Only a picture whose tags changed, with SyncIPTC on, has its file
// rewritten; a PNG has no keywords to write and is left as it is, silently.
TEST_F(ImageLibraryTest, FileIsRewrittenOnlyForChangedTagsWithSyncOn) {
  const struct {
    const char* name;
    bool png;
    int sync;
    bool changed;
  } cases[] = {
      {"tagged.png", true, 1, true},
      {"sync-off.jpg", false, 0, true},
      {"unchanged.jpg", false, 1, false},
  };
  for (const auto& c : cases) {
    g_settings.SetInt(SyncIPTC, c.sync);
    const std::u16string path = c.png ? Png(c.name) : Jpeg(c.name);
    const std::string before = ReadFileBytes(Utf8(path));
    auto picture = Show(path);
    const int id = picture->id;
    Tag(*picture, {u"sunset"});
    picture->tagsChanged = c.changed;
    picture.reset();
    EXPECT_EQ(ReadFileBytes(Utf8(path)), before) << c.name;
    auto next = Show(path);
    EXPECT_EQ(next->id, id) << c.name;
    EXPECT_EQ(next->GetTags(false), Names{u"sunset"}) << c.name;
  }
  EXPECT_EQ(boxes.Text(), "");
}

// A keyword write that fails leaves the file byte for byte as it was and
// nothing beside it; the tags and the rotation stay in the library, the
// identity is the old one, and nothing is shown.
TEST_F(ImageLibraryTest, FailedKeywordWriteLeavesThePictureAsItWas) {
  const struct {
    const char* name;
    bool readOnly;
    bool diskFull;
  } cases[] = {
      {"read-only.jpg", true, false},
      {"disk-full.jpg", false, true},
  };
  for (const auto& c : cases) {
    // Captions of their own keep the two files apart in the library.
    const std::string file =
        MakeIptcJpeg(folder, c.name, IptcDataset(2, 25, "boats") + IptcDataset(2, 120, c.name));
    const std::u16string path = Utf8ToUtf16(file);
    if (c.readOnly) {
      ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    }
    const std::string before = ReadFileBytes(file);
    auto picture = Show(path);
    const int id = picture->id;
    Tag(*picture, {u"sunset"});
    picture->RotateBy(-90);
    if (c.diskFull) SetRewriteWriteLimitForTesting(0);
    picture.reset();
    SetRewriteWriteLimitForTesting(-1);
    EXPECT_EQ(ReadFileBytes(file), before) << c.name;
    EXPECT_TRUE(LeftoverTemporaries(folder.Path()).empty()) << c.name;
    auto next = Show(path);
    EXPECT_EQ(next->id, id) << c.name;
    EXPECT_EQ(next->GetTags(false), (Names{u"boats", u"sunset"})) << c.name;
    EXPECT_EQ(next->rotationTarget, 270.0f) << c.name;
  }
  EXPECT_EQ(boxes.Text(), "");
}

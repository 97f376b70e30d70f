#include <sys/stat.h>

#include "ImageLibraryFixture.h"
#include "support/StatementCounter.h"
#include "util/Exceptions.h"
#include "metadata/ColorStats.h"

namespace {

using Names = std::vector<std::u16string>;

}  // namespace

TEST_F(ImageLibraryTest, NewPictureIsIdentifiedWithNothingRemembered) {
  auto picture = Show(Jpeg("sea.jpg"));
  EXPECT_NE(picture->id, 0);
  EXPECT_EQ(picture->hash.size(), 32u);
  EXPECT_EQ(Rows("file"), 1);
  EXPECT_EQ(Rows("link_file_path"), 1);
  EXPECT_FALSE(picture->positionStored);
  EXPECT_EQ(picture->group, 1);
  EXPECT_EQ(picture->position.x, 0.0f);
  EXPECT_EQ(picture->home.y, 0.0f);
  EXPECT_FALSE(picture->colorStored);
  EXPECT_EQ(picture->knownWidth, 0);
  EXPECT_EQ(picture->rotationTarget, 0.0f);
  EXPECT_EQ(boxes.Text(), "");
}

// What one object learnt and stored, the next one for the same file starts
// from: a layout's position, the size and colour of a load (here cut short),
// and the rotation.
TEST_F(ImageLibraryTest, NextObjectReadsBackWhatAnEarlierOneStored) {
  const std::u16string path = Jpeg("sea.jpg");
  auto first = Show(path);
  db.SetPosition(u"sea.jpg", first->id, FolderId(), first->modified, 12.5f, -3.0f);
  const uint8_t reddish[3 * 4] = {200, 16, 5, 200, 16, 5, 200, 16, 5, 200, 16, 5};
  AddColorSamples(first->color, reddish, 4);
  first->originalWidth = 40;
  first->originalHeight = 30;
  first->loading = true;
  first->RotateBy(90);
  first.reset();

  auto second = Show(path);
  EXPECT_TRUE(second->positionStored);
  EXPECT_EQ(second->group, 0);
  EXPECT_EQ(second->position.x, 12.5f);
  EXPECT_EQ(second->position.y, -3.0f);
  EXPECT_EQ(second->drawPosition.x, 12.5f);
  EXPECT_EQ(second->home.y, -3.0f);
  EXPECT_TRUE(second->colorStored);
  EXPECT_EQ(second->originalWidth, 40);
  EXPECT_EQ(second->knownHeight, 30);
  EXPECT_TRUE(second->color.finished && second->color.averaged);
  EXPECT_EQ(second->color.red, 200u);
  EXPECT_EQ(second->color.green, 16u);
  EXPECT_EQ(second->color.blue, 5u);
  EXPECT_EQ(second->color.count, 0u);
  EXPECT_EQ(second->rotationTarget, 90.0f);
  EXPECT_EQ(second->rotation, 90.0f);
  EXPECT_EQ(boxes.Text(), "");
}

// The target angle is stored as whole degrees below 360, keeping its sign.
TEST_F(ImageLibraryTest, RotationIsStoredNormalised) {
  const std::u16string path = Jpeg("sea.jpg");
  const struct {
    float target;
    const char* stored;  // nullptr: no row
    float readBack;
  } cases[] = {
      {450, "90.000000", 90},   {-90, "270.000000", 270}, {-400, "-40.000000", -40},
      {45.7f, "45.000000", 45}, {360, nullptr, 0},        {0, nullptr, 0},
  };
  for (const auto& c : cases) {
    auto picture = Show(path);
    picture->rotationTarget = c.target;
    const int id = picture->id;
    picture.reset();
    DBTable rows = db.QueryTable("select data from translate where file=%d and type='rotate'", id);
    if (c.stored) {
      ASSERT_EQ(rows.Rows(), 1) << c.target;
      EXPECT_STREQ(rows.Cell(0, 0), c.stored) << c.target;
    } else {
      EXPECT_EQ(rows.Rows(), 0) << c.target;
    }
    EXPECT_EQ(Show(path)->rotationTarget, c.readBack) << c.target;
  }
}

TEST_F(ImageLibraryTest, FolderItemNeverTouchesTheLibrary) {
  mkdir(folder.File("trips").c_str(), 0755);
  const std::u16string paths[] = {folder.WideFile("trips/"), Jpeg("trips/first.jpg")};
  for (const std::u16string& path : paths) {
    {
      StatementCounter counter(db);
      auto item = std::make_unique<Image>(path, 0, false, false, true, u"");
      EXPECT_EQ(item->group, 1);
      EXPECT_FALSE(item->positionStored);
      EXPECT_FALSE(item->colorStored);
      EXPECT_TRUE(item->GetTags(false).empty());
      EXPECT_FALSE(item->GetFlag(FavoriteFlag));
      item->RotateBy(90);
      item->tagsChanged = true;
      item.reset();
      EXPECT_EQ(counter.Count(), 0);
    }
    EXPECT_EQ(Rows("file"), 0);
    EXPECT_EQ(Rows("translate"), 0);
  }
}

// A folder item counts the views of the pictures in and below its folder.
TEST_F(ImageLibraryTest, FolderItemSumsTheViewsOfItsFolder) {
  mkdir(folder.File("trips").c_str(), 0755);
  mkdir(folder.File("trips/north").c_str(), 0755);
  auto inside = Show(Jpeg("trips/north/a.jpg", 8));
  db.IncrementViews(inside->id);
  db.IncrementViews(inside->id);
  auto outside = Show(Jpeg("b.jpg"));
  db.IncrementViews(outside->id);
  Image item(folder.WideFile("trips/"), 0, false, false, true, u"");
  EXPECT_EQ(item.GetViews(), 2);
  EXPECT_EQ(inside->GetViews(), 2);
  // Read once: a later view is not seen by the same object.
  db.IncrementViews(inside->id);
  EXPECT_EQ(inside->GetViews(), 2);
}

// Nothing can be known of a file that cannot be read: no row, no link, no
// box, and the view loader is told by the exception.
TEST_F(ImageLibraryTest, UnreadablePictureThrowsAndLeavesNoRow) {
  mkdir(folder.File("folder.jpg").c_str(), 0755);
  ASSERT_EQ(mkfifo(folder.File("pipe.jpg").c_str(), 0600), 0);
  const char* names[] = {"missing.jpg", "folder.jpg", "pipe.jpg"};
  for (const char* name : names) {
    EXPECT_THROW(Image(folder.WideFile(name), 1200000000, false, false, false, u""), CWarningExp) << name;
    EXPECT_THROW(Image(folder.WideFile(name), 1200000000, true, true, false, u"Trip"), CWarningExp) << name;
  }
  EXPECT_EQ(Rows("file"), 0);
  EXPECT_EQ(Rows("link_file_path"), 0);
  EXPECT_EQ(Rows("translate"), 0);
  EXPECT_EQ(boxes.Text(), "");
}

TEST_F(ImageLibraryTest, TagsAreReadOnceAndSetTheMarkers) {
  auto picture = Show(Jpeg("sea.jpg"));
  db.AddTags(picture->id, {u".favorite", u".distinct", u"sunset"});
  EXPECT_EQ(picture->GetTags(true), Names{u"sunset"});
  EXPECT_EQ(picture->GetTags(false), (Names{u".distinct", u".favorite", u"sunset"}));
  EXPECT_TRUE(picture->GetFlag(FavoriteFlag));
  EXPECT_TRUE(picture->GetFlag(DistinctFlag));

  // Served from the cache until it is cleared.
  db.RemoveTags(picture->id, {u".favorite", u".distinct"});
  {
    StatementCounter counter(db);
    EXPECT_EQ(picture->GetTags(false).size(), 3u);
    EXPECT_EQ(counter.Count(), 0);
  }
  picture->ClearTagCache();
  EXPECT_EQ(picture->GetTags(false), Names{u"sunset"});
  EXPECT_FALSE(picture->GetFlag(FavoriteFlag));
  // Only the view's tag markers clear the distinct marker.
  EXPECT_TRUE(picture->GetFlag(DistinctFlag));
}

TEST_F(ImageLibraryTest, RelatedIdsAreReadOnceUntilCleared) {
  auto picture = Show(Jpeg("a.jpg"));
  auto other = Show(Png("b.png"));
  auto third = Show(Jpeg("c.jpg", 8));
  db.AddRelation(picture->id, other->id, 0);
  EXPECT_EQ(picture->RelatedIds(), std::vector<int>{other->id});
  db.AddRelation(picture->id, third->id, 0);
  EXPECT_EQ(picture->RelatedIds().size(), 1u);
  picture->ClearRelatedCache();
  EXPECT_EQ(picture->RelatedIds().size(), 2u);
}

// Nothing leaves the destructor: a library that refuses the rotation shows
// its box, and the picture still goes.
TEST_F(ImageLibraryTest, DestructorSurvivesALibraryFailure) {
  auto picture = Show(Jpeg("sea.jpg"));
  picture->RotateBy(90);
  db.Exec("drop table translate");
  EXPECT_NO_THROW(picture.reset());
  EXPECT_NE(boxes.Text().find("no such table: translate"), std::string::npos) << boxes.Text();
}

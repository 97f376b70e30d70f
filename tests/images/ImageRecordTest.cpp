#include <gtest/gtest.h>

#include <memory>

#include "images/Image.h"
#include "images/TextureTile.h"

TEST(ImageRecord, PlainConstructionSetsTheStartingState) {
  Image picture(Image::Detached{}, u"/photos/sea.jpg", 1200000000, true, true, false, u"Trip");
  EXPECT_EQ(picture.path, u"/photos/sea.jpg");
  EXPECT_EQ(picture.sourcePath, picture.path);
  EXPECT_EQ(picture.modified, 1200000000);
  EXPECT_TRUE(picture.inView);
  EXPECT_TRUE(picture.userView);
  EXPECT_EQ(picture.viewName, u"Trip");
  EXPECT_FALSE(picture.isFolder);
  EXPECT_EQ(picture.id, 0);
  EXPECT_EQ(picture.added, 0);
  EXPECT_TRUE(picture.hash.empty());
  EXPECT_TRUE(picture.tags.empty());
  EXPECT_EQ(picture.moveRate, 0.333f);
  EXPECT_EQ(picture.maxMove, 2000.0f);
  EXPECT_EQ(picture.moving, 1.0f);
  EXPECT_EQ(picture.rotateRate, 1.0f);
  EXPECT_EQ(picture.rotationTarget, 0.0f);
  EXPECT_EQ(picture.rotation, 0.0f);
  EXPECT_EQ(picture.maxRotateStep, 10.0f);
  EXPECT_EQ(picture.rotating, 1.0f);
  EXPECT_EQ(picture.level, 16);
  EXPECT_EQ(picture.loadScale, 1.0f);
  EXPECT_EQ(picture.views, -1);
  EXPECT_EQ(picture.group, 0);
  EXPECT_EQ(picture.knownWidth, 0);
  EXPECT_EQ(picture.knownHeight, 0);
  EXPECT_EQ(picture.loadedWidth, 0);
  EXPECT_EQ(picture.position.x, 0.0f);
  EXPECT_EQ(picture.drawPosition.y, 0.0f);
  EXPECT_EQ(picture.home.x, 0.0f);
  EXPECT_FALSE(picture.positionStored);
  EXPECT_FALSE(picture.colorStored);
  EXPECT_FALSE(picture.sizeProbed);
  EXPECT_FALSE(picture.tagsChanged || picture.tagsCached || picture.relatedCached);
  EXPECT_FALSE(picture.selected || picture.loading || picture.hasTextures || picture.invalid);
  for (bool flag : picture.flags) EXPECT_FALSE(flag);
  EXPECT_FALSE(picture.color.finished || picture.color.averaged);
  EXPECT_EQ(picture.color.count, 0u);
  EXPECT_TRUE(picture.tiles.empty());
  EXPECT_EQ(picture.loader, nullptr);
  EXPECT_EQ(picture.cacheWriter, nullptr);
  EXPECT_EQ(picture.rowBuffer, nullptr);
  // The hue table is whole before any picture is sampled.
  EXPECT_NE(HueBinTable[31], HueBinTable[31 << 10]);
}

TEST(ImageRecord, EachPictureGetsTheNextSequenceNumber) {
  Image first(Image::Detached{}, u"/a.jpg", 0, false, false, false, u"");
  Image folder(Image::Detached{}, u"/b", 0, false, false, true, u"");
  Image second(Image::Detached{}, u"/c.png", 0, false, false, false, u"");
  EXPECT_EQ(folder.sequence, first.sequence + 1);
  EXPECT_EQ(second.sequence, first.sequence + 2);
  EXPECT_TRUE(folder.isFolder);
}

// What an Image owns goes with it (the sanitizer build checks the release).
TEST(ImageRecord, OwnedTilesGoWithThePicture) {
  auto picture = std::make_unique<Image>(Image::Detached{}, u"/a.jpg", 0, false, false, false, u"");
  picture->tiles.push_back(std::make_unique<TextureTile>(1, 0.0f, 0.0f, 8.0f, 8.0f, TileShadowLeft));
  picture->rowBuffer.reset(new uint8_t[64]);
  picture->stripBuffers[3].reset(new uint8_t[64]);
  std::unique_ptr<DBFile> asRecord = std::move(picture);
  asRecord.reset();
}

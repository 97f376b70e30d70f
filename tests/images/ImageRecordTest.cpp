#include <gtest/gtest.h>

#include <memory>

#include "images/Image.h"
#include "images/TextureTile.h"

// What the construction takes from its arguments; the other starting values
// are the declarations' own.
TEST(ImageRecord, PlainConstructionKeepsWhatItWasGiven) {
  Image picture(Image::Detached{}, u"/photos/sea.jpg", 1200000000, true, true, false, u"Trip");
  EXPECT_EQ(picture.path, u"/photos/sea.jpg");
  EXPECT_EQ(picture.sourcePath, picture.path);
  EXPECT_EQ(picture.modified, 1200000000);
  EXPECT_TRUE(picture.inView);
  EXPECT_TRUE(picture.userView);
  EXPECT_EQ(picture.viewName, u"Trip");
  EXPECT_FALSE(picture.isFolder);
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
  picture->band = std::make_unique<LoadingBand>();
  picture->band->rowBuffer.reset(new uint8_t[64]);
  picture->band->stripBuffers[3].reset(new uint8_t[64]);
  std::unique_ptr<DBFile> asRecord = std::move(picture);
  asRecord.reset();
}

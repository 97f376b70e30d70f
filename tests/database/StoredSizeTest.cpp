#include "LibraryFixture.h"
#include "images/Image.h"

namespace {

// A picture whose file id is known, so nothing reads a file.
class StoredSizeTest : public LibraryTest {
 protected:
  StoredSizeTest() : picture(u"/photos/x.jpg", 0, false, false, false, u"") {
    db.Exec("insert into file (hash) values ('0123456789abcdef0123456789abcdef')");
    picture.id = db.LastInsertRowId();
  }

  Image picture;
};

}  // namespace

TEST_F(StoredSizeTest, SizeAndColourRoundTrip) {
  EXPECT_FALSE(db.LoadSize(picture));
  picture.originalWidth = 640;
  picture.originalHeight = 480;
  picture.color.bins[2] = 50;
  picture.color.bins[7] = 20;
  picture.color.red = 400;
  picture.color.green = 32;
  picture.color.blue = 10;
  picture.color.count = 2;
  db.StoreColor(picture);
  EXPECT_TRUE(picture.color.finished);
  EXPECT_TRUE(picture.color.averaged);
  EXPECT_EQ(db.QueryTable("select color from file").Text(0, 0), u"CCHHAAAAAAA:c8:10:5");
  EXPECT_EQ(db.QueryInt("select pixels from file"), 307200);

  Image again(u"/photos/x.jpg", 0, false, false, false, u"");
  again.id = picture.id;
  EXPECT_TRUE(db.LoadSize(again));
  EXPECT_EQ(again.originalWidth, 640);
  EXPECT_EQ(again.knownWidth, 640);
  EXPECT_EQ(again.originalHeight, 480);
  EXPECT_EQ(again.knownHeight, 480);
  ColorStats stored = db.GetColor(again.id);
  EXPECT_STREQ(stored.signature, "CCHHAAAAAAA");
  EXPECT_EQ(stored.red, 200u);
}

// Nothing sampled: the sums stay as they are, nothing is divided by zero.
TEST_F(StoredSizeTest, ColourWithoutSamplesIsStoredAsItIs) {
  picture.originalWidth = 1;
  picture.originalHeight = 1;
  db.StoreColor(picture);
  EXPECT_EQ(db.QueryTable("select color from file").Text(0, 0), u"AAAAAAAAAAA:0:0:0");
  // Stored once: a second store of the averaged record writes the same.
  db.StoreColor(picture);
  EXPECT_EQ(db.QueryTable("select color from file").Text(0, 0), u"AAAAAAAAAAA:0:0:0");
}

// Width times height is worked out by SQLite in 64 bits.
TEST_F(StoredSizeTest, HugePictureCountsItsPixelsWithoutOverflow) {
  picture.originalWidth = 65535;
  picture.originalHeight = 65535;
  db.StoreColor(picture);
  EXPECT_EQ(db.QueryTable("select pixels from file").Text(0, 0), u"4294836225");
}

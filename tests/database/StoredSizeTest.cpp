#include "LibraryFixture.h"
#include "database/DBFile.h"
#include "metadata/ColorStats.h"

namespace {

// A picture whose file id is known, so nothing reads a file.
class StoredSizeTest : public LibraryTest {
 protected:
  StoredSizeTest() : picture(u"/photos/x.jpg", 0, false, false, u"") {
    db.Exec("insert into file (hash) values ('0123456789abcdef0123456789abcdef')");
    picture.id = db.LastInsertRowId();
  }

  DBFile picture;
  ColorStats color;
};

}  // namespace

TEST_F(StoredSizeTest, SizeAndColourRoundTrip) {
  int width = -1, height = -1;
  EXPECT_FALSE(db.LoadSize(picture, width, height));
  EXPECT_EQ(width, -1);
  EXPECT_EQ(height, -1);
  color.bins[2] = 50;
  color.bins[7] = 20;
  color.red = 400;
  color.green = 32;
  color.blue = 10;
  color.count = 2;
  db.StoreColor(picture, color, 640, 480);
  EXPECT_TRUE(color.finished);
  EXPECT_TRUE(color.averaged);
  EXPECT_EQ(db.QueryTable("select color from file").Text(0, 0), u"CCHHAAAAAAA:c8:10:5");
  EXPECT_EQ(db.QueryInt("select pixels from file"), 307200);

  DBFile again(u"/photos/x.jpg", 0, false, false, u"");
  again.id = picture.id;
  EXPECT_TRUE(db.LoadSize(again, width, height));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  ColorStats stored = db.GetColor(again.id);
  EXPECT_STREQ(stored.signature, "CCHHAAAAAAA");
  EXPECT_EQ(stored.red, 200u);
}

// Nothing sampled: the sums stay as they are, nothing is divided by zero.
TEST_F(StoredSizeTest, ColourWithoutSamplesIsStoredAsItIs) {
  db.StoreColor(picture, color, 1, 1);
  EXPECT_EQ(db.QueryTable("select color from file").Text(0, 0), u"AAAAAAAAAAA:0:0:0");
  // Stored once: a second store of the averaged record writes the same.
  db.StoreColor(picture, color, 1, 1);
  EXPECT_EQ(db.QueryTable("select color from file").Text(0, 0), u"AAAAAAAAAAA:0:0:0");
}

// Width times height is worked out by SQLite in 64 bits.
TEST_F(StoredSizeTest, HugePictureCountsItsPixelsWithoutOverflow) {
  db.StoreColor(picture, color, 65535, 65535);
  EXPECT_EQ(db.QueryTable("select pixels from file").Text(0, 0), u"4294836225");
}

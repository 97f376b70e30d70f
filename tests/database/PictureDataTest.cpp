/*
 * Tests data the library keeps for one picture: its rotation in the translate table, its colour
 * parsed back from the file row's colour text, and its view count. The fixture inserts a file row
 * directly and gives the record that row's id, so no call has to read a picture file to find it.
 * Each test then writes a value, sometimes with raw SQL, and reads it back through the library.
 */
#include <cmath>
#include <string>

#include "LibraryFixture.h"
#include "database/DBFile.h"

namespace {

class PictureDataTest : public LibraryTest {
 protected:
  // A record whose file id is known, so nothing reads a file.
  PictureDataTest() : picture(u"/photos/x.jpg", 0, false, false, u"") {
    db.Exec("insert into file (hash) values ('0123456789abcdef0123456789abcdef')");
    // The record's id is taken from the inserted row rather than looked up by path and content.
    picture.id = db.LastInsertRowId();
  }

  std::string RotationText() {
    DBTable row = db.QueryTable("select data from translate where file=%d and type='rotate'",
                                picture.id);
    // "none" stands for no rotation row at all.
    return row.Rows() ? row.Cell(0, 0) : "none";
  }

  DBFile picture;
};

}  // namespace

// Zero, negative zero and NaN store no row and read back as 0, even right after a nonzero value
// (270.5 then 0); the others are stored as text with six decimals.
TEST_F(PictureDataTest, RotationIsStoredUnlessItIsZero) {
  struct Case {
    float degrees;
    const char* stored;
  } cases[] = {
      {90.0f, "90.000000"}, {270.5f, "270.500000"}, {0.0f, "none"}, {-40.0f, "-40.000000"},
      {-0.0f, "none"},      {180.0f, "180.000000"}, {NAN, "none"},
  };
  for (const Case& c : cases) {
    db.SetRotation(picture, c.degrees);
    EXPECT_EQ(RotationText(), c.stored) << c.degrees;
    // The stored text parses back to the value GetRotation returns.
    EXPECT_EQ(db.GetRotation(picture), std::string(c.stored) == "none" ? 0.0 : std::atof(c.stored));
  }
  // The last case, NaN, leaves the table empty.
  EXPECT_EQ(db.QueryInt("select count(*) from translate"), 0);
}

// The text is signature:red:green:blue with hex channels, so c8:10:5 reads as 200, 16, 5. With a
// channel missing the flags stay false though the parsed fields are kept; a 20-letter signature
// leaves only its first 19 letters and zero channels.
TEST_F(PictureDataTest, ColourTextIsReadBackOnlyWhenItParses) {
  struct Case {
    const char* stored;  // nullptr: no colour stored
    bool set;
    const char* signature;
    unsigned red, green, blue;
  } cases[] = {
      {"AABBCCDEFGH:c8:10:5", true, "AABBCCDEFGH", 200, 16, 5},
      {"AAAAAAAAAAAAAAAAAAA:ff:0:1", true, "AAAAAAAAAAAAAAAAAAA", 255, 0, 1},
      {nullptr, false, "", 0, 0, 0},
      {"AABBCCDEFGH:c8:10", false, "AABBCCDEFGH", 200, 16, 0},
      {"AAAAAAAAAAAAAAAAAAAA:ff:0:1", false, "AAAAAAAAAAAAAAAAAAA", 0, 0, 0},  // 20 letters
      {":1:2:3", false, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    if (c.stored) db.Exec("update file set color='%q' where id=%d", c.stored, picture.id);
    else db.Exec("update file set color=NULL where id=%d", picture.id);
    ColorStats color = db.GetColor(picture.id);
    const char* label = c.stored ? c.stored : "NULL";
    EXPECT_EQ(color.finished, c.set) << label;
    EXPECT_EQ(color.averaged, c.set) << label;
    EXPECT_STREQ(color.signature, c.signature) << label;
    EXPECT_EQ(color.red, c.red) << label;
    EXPECT_EQ(color.green, c.green) << label;
    EXPECT_EQ(color.blue, c.blue) << label;
    // The text holds no count or bins, so these stay zero in every case.
    EXPECT_EQ(color.count, 0u) << label;
    for (int64_t bin : color.bins) EXPECT_EQ(bin, 0) << label;
  }
}

TEST_F(PictureDataTest, ViewsCountUp) {
  db.IncrementViews(picture.id);
  db.IncrementViews(picture.id);
  // No file row has this id, so the update changes nothing and raises nothing.
  db.IncrementViews(picture.id + 1);  // no such row: nothing
  EXPECT_EQ(db.QueryInt("select views from file where id=%d", picture.id), 2);
}

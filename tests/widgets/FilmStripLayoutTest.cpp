// The film strip's band, entry placement and dragging, without a window.

#include <gtest/gtest.h>

#include <memory>

#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "widgets/FilmStrip.h"
#include "widgets/FilmStripLayout.h"

// Checked exactly for floats: at thumb 100 each added row adds less (100, then 50, then 37.5), and
// zero rows still give a band of 166.
TEST(FilmStripLayoutTest, BandGrowsWithItsRows) {
  const struct {
    int thumb, rows;
    float height;
  } cases[] = {{100, 1, 274}, {100, 2, 374}, {100, 3, 424}, {100, 4, 461.5f}, {100, 0, 166}, {64, 1, 184}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(FilmStripBandHeight(c.thumb, c.rows), c.height) << c.rows;
}

TEST(FilmStripLayoutTest, EntriesStandOneAndAHalfThumbnailsApartAndVanishPastTheBorderedEdge) {
  // 1000 pixels wide, T = 100, B = 0.0333: drawn while within 103.33 of an edge.
  const FilmStripGeometry strip{1000, 100, 1, 0.0333};
  const struct {
    float offset;
    bool shown;
    float x;
  } cases[] = {{0, true, 0}, {1, true, 150}, {-2.5f, true, -375}, {4.02f, true, 603}, {4.03f, false, 604.5f},
               {-4.02f, true, -603}, {-4.03f, false, -604.5f}};
  for (const auto& c : cases) {
    StripPlace place;
    // The return value says whether the entry is drawn; the place is filled and checked either
    // way.
    EXPECT_EQ(PlaceStripEntry(strip, c.offset, &place), c.shown) << c.offset;
    EXPECT_FLOAT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, 0);
    EXPECT_EQ(place.scale, 1);
  }
}

TEST(FilmStripLayoutTest, EntriesOffEitherSideContinueOnSmallerRows) {
  const FilmStripGeometry strip{1000, 100, 2, 0.0333};
  StripPlace place;
  // 750 left of the centre: up a row, three quarters the size.
  EXPECT_TRUE(PlaceStripEntry(strip, -5, &place));
  // -5 × 150 = -750 lies past 603.33, so the entry moves up a row: (-750 + 1200 + 103.33) × 0.75 =
  // 415; the mirrored entry at +5 gives -415 one row down.
  EXPECT_FLOAT_EQ(place.x, (-750 + 1200 + 103.33f) * 0.75f);
  EXPECT_FLOAT_EQ(place.y, -100);
  EXPECT_FLOAT_EQ(place.scale, 0.75f);
  EXPECT_TRUE(PlaceStripEntry(strip, 5, &place));
  EXPECT_FLOAT_EQ(place.x, (750 - 1200 - 103.33f) * 0.75f);
  EXPECT_FLOAT_EQ(place.y, 100);
  // Still within the first row's range: stays.
  EXPECT_TRUE(PlaceStripEntry(strip, 4, &place));
  // 4 × 150 = 600 stays within 603.33, so it stays on the middle row.
  EXPECT_EQ(place.y, 0);
}

namespace {

// Saves the global g_runtime and restores it after each test, so ThumbSize 100, one row, or a
// test's own row count never leak into other tests.
class FilmStripDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_runtime;
    g_runtime.ThumbSize = 100;
    g_runtime.FilmStripRows = 1;
  }
  void TearDown() override { g_runtime = saved_; }

  // A strip of count pictures named p<i>.jpg, with ids 10 + i.
  std::unique_ptr<FilmStrip> Strip(int count, int width = 1000) {
    auto strip = std::make_unique<FilmStrip>(width, 600, [](Image&, const StripPicture&) { return false; });
    for (int i = 0; i < count; ++i) {
      // The name's digit is i % 10, so strips longer than ten repeat names; pictures_ owns the
      // images and outlives the strip, which only gets pointers.
      pictures_.push_back(std::make_unique<Image>(Image::Detached{}, u"/p/p" + std::u16string(1, u'0' + i % 10) + u".jpg", 0,
                                                  false, false, false, u""));
      strip->AddItem(10 + i, pictures_.back().get());
    }
    return strip;
  }

 private:
  RuntimeValues saved_;
  std::vector<std::unique_ptr<Image>> pictures_;
};

}  // namespace

// Select takes an id: 12 is index 2, so dragX becomes 2 × ThumbSize = 200, both scroll values jump
// there, and the caption shows the file name without its folder.
TEST_F(FilmStripDragTest, SelectJumpsToTheEntryAndNamesIt) {
  auto strip = Strip(5);
  EXPECT_FALSE(strip->caption.fitToText);
  strip->Select(12);
  EXPECT_EQ(strip->selected, 2);
  EXPECT_EQ(strip->dragX, 200);
  EXPECT_EQ(strip->scroll.current, 2);
  EXPECT_EQ(strip->scroll.target, 2);
  EXPECT_EQ(strip->caption.GetText(), u"p2.jpg");
  EXPECT_TRUE(strip->caption.fitToText);
  // An unknown id leaves the selection unchanged.
  strip->Select(99);
  EXPECT_EQ(strip->selected, 2);
}

// Traced from dragX 200: +40 gives target 2.4 (still 2); +20 gives 2.6, selecting 3; +1000 stops
// at the last index, 4; −150 from 400 gives 2.5, selecting 3; large negative drags stop at 0.
TEST_F(FilmStripDragTest, DraggingAThumbnailsWidthMovesTheSelectionByOne) {
  auto strip = Strip(5);
  strip->Select(12);
  const struct {
    float dx;
    int selected;
    float target;
    const char16_t* caption;
  } steps[] = {
      {40, 2, 2.4f, u"p2.jpg"},   {20, 3, 2.6f, u"p3.jpg"},  {1000, 4, 4, u"p4.jpg"},
      {-150, 3, 2.5f, u"p3.jpg"}, {-5000, 0, 0, u"p0.jpg"},  {-100, 0, 0, u"p0.jpg"},
  };
  for (const auto& step : steps) {
    strip->Drag(step.dx, 0);
    EXPECT_EQ(strip->selected, step.selected) << step.dx;
    EXPECT_FLOAT_EQ(strip->scroll.target, step.target) << step.dx;
    EXPECT_EQ(strip->caption.GetText(), step.caption);
  }
  // Drag moves only the target; the current value stays at the selected 2.
  EXPECT_EQ(strip->scroll.current, 2);  // it eases there while drawn
}

TEST_F(FilmStripDragTest, ChangingRowsJumpsAScreenfulWhileThereAreEntries) {
  g_runtime.FilmStripRows = 2;
  // trunc(1000 x 1.1665 / 150 + 2) = 9 entries a row.
  auto strip = Strip(30);
  strip->Select(15);
  strip->Drag(0, 100);
  EXPECT_EQ(strip->selected, 14);
  EXPECT_EQ(strip->scroll.current, 14);
  EXPECT_EQ(strip->dragX, 1400);
  // A dy of −100 moves one row of nine back, from 14 to 5.
  strip->Drag(0, -100);
  EXPECT_EQ(strip->selected, 5);
  strip->Drag(0, -100);  // no row of entries above: stays
  EXPECT_EQ(strip->selected, 5);
  EXPECT_EQ(strip->scroll.current, 5);
}

// With no entries, selecting or dragging leaves selected and target at 0 and sets no caption.
TEST_F(FilmStripDragTest, EmptyStripIgnoresDragsAndSelections) {
  auto strip = Strip(0);
  strip->Select(10);
  strip->Drag(500, 500);
  EXPECT_EQ(strip->selected, 0);
  EXPECT_EQ(strip->scroll.target, 0);
  EXPECT_FALSE(strip->caption.Valid());
}

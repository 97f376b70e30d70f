// Where the hover information panel goes around its picture, and the texts
// the panel makes of plain values: the turn of a picture and the title.

#include <gtest/gtest.h>

#include "shell/HoverFacts.h"
#include "shell/HoverPanelPlace.h"

namespace {

// A panel of a 150 x 100 table under a 20-pixel title, for a picture at the
// centre of a 1024 x 768 screen, large thumbnails 200 pixels.
HoverPanelSizes Sizes(int width, int height, float centreY = 0) {
  HoverPanelSizes sizes;
  sizes.tableWidth = 150;
  sizes.tableHeight = 100;
  sizes.titleWidth = 90;
  sizes.titleHeight = 20;
  sizes.originalWidth = width;
  sizes.originalHeight = height;
  sizes.centreY = centreY;
  sizes.bigThumbSize = 200;
  sizes.screenHeight = 768;
  return sizes;
}

}  // namespace

TEST(HoverPanelPlaceTest, ThePanelStandsBelowThePictureByItsGrownHalfHeight) {
  const struct {
    const char* what;
    int width, height;
    float top;
  } cases[] = {
      {"landscape 400 x 300: three quarters of a square", 400, 300, 91},
      {"portrait: a square", 300, 400, 116},
      {"square", 300, 300, 116},
      {"size not known yet", 0, 0, 116},
      {"width 0 with a height", 0, 300, 116},
      {"panorama", 1000, 250, 41},
  };
  for (const auto& c : cases) {
    const HoverPanelPlace place = PlaceHoverPanel(Sizes(c.width, c.height));
    EXPECT_TRUE(place.below) << c.what;
    EXPECT_FLOAT_EQ(place.top, c.top) << c.what;
  }
  EXPECT_FLOAT_EQ(HoverPanelAspect(400, 300), 0.75f) << "divided as floats";
}

TEST(HoverPanelPlaceTest, ThePanelIsCentredAcrossThePictureAndFramesItsContent) {
  HoverPanelPlace place = PlaceHoverPanel(Sizes(400, 300));
  EXPECT_EQ(place.width, 174);
  EXPECT_EQ(place.height, 144);
  EXPECT_EQ(place.left, -87);
  HoverPanelSizes wideTitle = Sizes(400, 300);
  wideTitle.titleWidth = 251;
  place = PlaceHoverPanel(wideTitle);
  EXPECT_EQ(place.width, 275);
  EXPECT_EQ(place.left, -137) << "half of an odd width rounds toward zero";
}

// Below when centre + 40 + table + title + half the large thumbnail (times
// the aspect) stays above half the screen height: 384 here.
TEST(HoverPanelPlaceTest, APictureNearTheBottomGetsItsPanelAbove) {
  const struct {
    const char* what;
    int width, height;
    float centreY;
    bool below;
    float top;
  } cases[] = {
      {"square, one pixel short of the edge", 300, 300, 123, true, 116},
      {"square, exactly at the edge", 300, 300, 124, false, -260},
      {"landscape fits lower down", 400, 300, 148, true, 91},
      {"landscape at the edge", 400, 300, 149, false, -235},
      // The thumbnail (100) would still fit; the full large size decides.
      {"still growing: the large size counts", 300, 300, 170, false, -260},
      {"above the centre", 300, 300, -300, true, 116},
  };
  for (const auto& c : cases) {
    const HoverPanelPlace place = PlaceHoverPanel(Sizes(c.width, c.height, c.centreY));
    EXPECT_EQ(place.below, c.below) << c.what;
    EXPECT_FLOAT_EQ(place.top, c.top) << c.what;
  }
}

TEST(HoverFactsTest, TheTurnIsToldAsTheShorterWayRound) {
  const struct {
    float target;
    const char16_t* text;
  } cases[] = {
      {90, u"90 right"},   {270, u"90 left"},  {180, u"180 right"}, {-90, u"90 left"},
      {450, u"90 right"},  {0, u""},           {360, u""},          {-360, u""},
      {-180, u"180 right"}, {90.7f, u"90 right"}, {-450, u"90 left"},
  };
  for (const auto& c : cases) EXPECT_EQ(RotationText(c.target), c.text) << c.target;
}

TEST(HoverFactsTest, TheTitleIsTheFileNameOrTheFolderInAngleBrackets) {
  EXPECT_EQ(HoverTitle(u"/home/me/pictures/beach.jpg", false), u"beach.jpg");
  EXPECT_EQ(HoverTitle(u"beach.jpg", false), u"beach.jpg") << "no separator: taken whole";
  EXPECT_EQ(HoverTitle(u"/home/me/pictures/summer/", true), u"<summer>");
  EXPECT_EQ(HoverTitle(u"/home/me/pictures/summer/first.jpg", true), u"<summer>")
      << "a folder item named by a picture inside it";
}

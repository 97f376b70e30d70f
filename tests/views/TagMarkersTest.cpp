// The distinct marks of a view's pictures.

#include "ViewsFixture.h"
#include "images/Image.h"

namespace {

using Tags = std::vector<std::u16string>;

// Builds a picture outside any folder carrying exactly the given tags; tagsCached is set along
// with them so the tags assigned here stand as the picture's tags.
Image* Tagged(const Tags& tags) {
  Image* image = new Image(Image::Detached{}, u"/nowhere/p.jpg", 0, false, false, false, u"");
  image->tags = tags;
  image->tagsCached = true;
  return image;
}

// Reads DistinctFlag of every picture in view order, so a single comparison checks a whole case.
std::vector<bool> Marks(Browser& browser) {
  std::vector<bool> marks;
  for (Image* image : browser.images) marks.push_back(image->GetFlag(DistinctFlag));
  return marks;
}

}  // namespace

TEST_F(ViewsFixture, DistinctMarks) {
  // Each case gives the tags of each picture in the view and the marks expected after
  // UpdateTagMarkers. A picture is marked when it has a tag that no other picture has. In the
  // second case '.favorite' is only on the first picture, so it is marked, while the second has
  // only the shared 'sea'. A tag written twice on one picture still counts as shared with the
  // other picture.
  const struct {
    std::vector<Tags> view;
    std::vector<bool> marked;
  } cases[] = {
      // Untagged pictures never make a tag distinct.
      {{{}, {u"sea"}, {}, {u"sea"}}, {false, false, false, false}},
      {{{u".favorite", u"sea"}, {u"sea"}}, {true, false}},
      {{{u"sea"}, {u"hill"}}, {true, true}},
      {{{u"sea", u"sea"}, {u"sea"}}, {false, false}},
      // Exactly as written: another case is another name.
      {{{u"Sea"}, {u"sea"}}, {true, true}},
      {{}, {}},
  };
  Browser& browser = Start();
  for (const auto& c : cases) {
    for (const Tags& tags : c.view) browser.images.push_back(Tagged(tags));
    browser.UpdateTagMarkers();
    // The streamed pointer difference is the index of the failing case.
    EXPECT_EQ(Marks(browser), c.marked) << &c - cases;
    // Emptying the view keeps one case's pictures out of the next.
    browser.DiscardImages(browser.images, false, false, u"");
  }
}

// Both marked, then both get each other's tags: a small view clears the
// marks, from 500 pictures on they stay.
TEST_F(ViewsFixture, LargeViewsKeepTheirMarks) {
  Browser& browser = Start();
  // Two tagged pictures are padded with untagged ones up to the size, so only the view's size
  // differs between the runs.
  for (size_t size : {2u, 500u}) {
    browser.images.push_back(Tagged({u"sea"}));
    browser.images.push_back(Tagged({u"hill"}));
    for (size_t i = 2; i < size; ++i) browser.images.push_back(Tagged({}));
    browser.UpdateTagMarkers();
    EXPECT_TRUE(browser.images[0]->GetFlag(DistinctFlag));
    EXPECT_TRUE(browser.images[1]->GetFlag(DistinctFlag));
    browser.images[0]->tags = browser.images[1]->tags = {u"sea", u"hill"};
    browser.UpdateTagMarkers();
    EXPECT_EQ(browser.images[0]->GetFlag(DistinctFlag), size >= 500) << size;
    EXPECT_EQ(browser.images[1]->GetFlag(DistinctFlag), size >= 500) << size;
    browser.DiscardImages(browser.images, false, false, u"");
  }
}

// An empty view counts as all having the tag, and an untagged picture does not make the answer
// false; only a tagged picture that lacks the name does.
TEST_F(ViewsFixture, AllImagesHaveTag) {
  Browser& browser = Start();
  EXPECT_TRUE(browser.AllImagesHaveTag(u"sea"));
  browser.images.push_back(Tagged({u"sea", u"hill"}));
  browser.images.push_back(Tagged({}));
  EXPECT_TRUE(browser.AllImagesHaveTag(u"sea"));
  browser.images.push_back(Tagged({u"hill"}));
  EXPECT_FALSE(browser.AllImagesHaveTag(u"sea"));
  EXPECT_TRUE(browser.AllImagesHaveTag(u"hill"));
}

// Selecting adds to the selection and takes nothing from it.
TEST_F(ViewsFixture, SelectImagesWithTag) {
  Browser& browser = Start();
  for (const Tags& tags : {Tags{u"sea"}, Tags{}, Tags{u"hill", u"sea"}, Tags{u"hill"}, Tags{u"Sea"}})
    browser.images.push_back(Tagged(tags));
  browser.images[3]->selected = true;
  auto selection = [&] {
    std::vector<bool> flags;
    for (Image* image : browser.images) flags.push_back(image->selected);
    return flags;
  };
  // An empty name and a name no picture carries select nothing; the fifth picture's 'Sea' is not
  // taken for 'sea'.
  browser.SelectImagesWithTag(u"");
  browser.SelectImagesWithTag(u"cloud");
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, true, false}));
  browser.SelectImagesWithTag(u"sea");
  EXPECT_EQ(selection(), (std::vector<bool>{true, false, true, true, false}));
}

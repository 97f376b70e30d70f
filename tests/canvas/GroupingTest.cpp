// Cutting a sorted view into groups, the leftover group, and the relation
// grouping, over pictures detached from the library (views, tags, relations
// and file ids set by the test).

#include "canvas/Grouping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "canvas/SortKeys.h"
#include "database/DBInterface.h"
#include "metadata/ColorStats.h"

namespace {

std::vector<int> Groups(const TestCanvas& canvas) {
  std::vector<int> groups;
  for (const Image* image : canvas.images) groups.push_back(image->group);
  return groups;
}

// A picture with a file id and related ids of its own, as the library would
// have given them.
Image& AddRelated(TestCanvas& canvas, int id, std::vector<int> related) {
  Image& image = canvas.Add(0, 0);
  image.id = id;
  image.idGeneration = TheDB.CacheGeneration();
  image.relatedIds = std::move(related);
  image.relatedCached = true;
  return image;
}

}  // namespace

TEST(AssignGroups, CutsByTheKeyAndGathersSmallGroups) {
  using Tags = std::vector<std::u16string>;
  const struct {
    const char* what;
    int key, level;
    std::vector<const char*> names;
    std::vector<int> values;  // times, thousands of pixels or views
    std::vector<Tags> tags;
    std::vector<int> groups;
  } cases[] = {
      // 1 minute apart, then 3 minutes: the lone fourth goes to the leftover 2.
      {"time", SortByTime, 0, {"a", "b", "c", "d"}, {0, 60, 120, 300}, {}, {0, 0, 0, 2}},
      {"time, one hour", SortByTime, 2, {"a", "b", "c", "d"}, {0, 60, 120, 300}, {}, {0, 0, 0, 0}},
      {"two names of one mask", SortByName, 0, {"a1.jpg", "a2.jpg"}, {}, {}, {1, 1}},
      // Level 0 masks the last digit group: img_12# stays, img_13# is one edit on.
      {"names", SortByName, 0, {"img_1201.jpg", "img_1202.jpg", "img_1203.jpg", "img_1301.jpg"}, {}, {}, {0, 0, 0, 2}},
      // Level 1 masks the last two digit groups: all four mask to img_##.
      {"names, level 1", SortByName, 1, {"img_1201.jpg", "img_1202.jpg", "img_1203.jpg", "img_1301.jpg"}, {}, {},
       {0, 0, 0, 0}},
      // Up to one and a half times the first picture's count; the third opens
      // group 1 and becomes the reference.
      {"resolution", SortByResolution, 0, {"a", "b", "c", "d"}, {100, 200, 250, 400}, {}, {3, 3, 3, 3}},
      {"resolution from group 1", SortByResolution, 0, {"a", "b", "c"}, {240, 300, 350}, {}, {1, 1, 1}},
      // Counts and three times the reference past 2^31: 64-bit.
      {"resolution of very large pictures", SortByResolution, 0, {"a", "b", "c", "d"},
       {1600000, 2000000, 2100000, 2500000}, {}, {1, 1, 1, 3}},
      {"views", SortByViews, 0, {"a", "b", "c", "d", "e"}, {9, 8, 7, 5, 5}, {}, {0, 0, 0, 2, 2}},
      {"tags, level 0", SortByTags, 0, {"a", "b", "c", "d"}, {}, {{}, {u"a"}, {u"a"}, {u"a", u"b"}}, {3, 1, 1, 2}},
      {"tags, level 1", SortByTags, 1, {"a", "b", "c", "d"}, {}, {{}, {u"a"}, {u"a"}, {u"a", u"b"}}, {1, 0, 0, 0}},
      {"proximity, three", SortProximity, 0, {"a", "b", "c"}, {}, {}, {0, 0, 0}},
      {"proximity, two", SortProximity, 0, {"a", "b"}, {}, {}, {1, 1}},
      {"original order, two", SortByOriginalOrder, 0, {"a", "b"}, {}, {}, {1, 1}},
      {"relation, four", SortByRelation, 0, {"a", "b", "c", "d"}, {}, {}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    TestCanvas canvas;
    for (size_t i = 0; i < c.names.size(); ++i) {
      Image& image = canvas.Add(0, 0, c.names[i]);
      const int value = i < c.values.size() ? c.values[i] : 0;
      image.modified = value;
      image.views = value;
      image.originalWidth = value;
      image.originalHeight = 1000;
      if (i < c.tags.size()) image.tags = c.tags[i];
      image.tagsCached = true;
    }
    AssignGroups(canvas.images, c.key, c.level);
    EXPECT_EQ(Groups(canvas), c.groups) << c.what;
  }
}

TEST(AssignGroups, PathGroupsFollowFolderChanges) {
  TestCanvas canvas;
  for (const char16_t* path : {u"/a/b/1.jpg", u"/a/b/2.jpg", u"/a/b/3.jpg", u"/a/c/1.jpg", u"/a/c/2.jpg",
                               u"/a/c/3.jpg", u"/a/c/d/1.jpg", u"/a/c/d/2.jpg", u"/a/c/d/3.jpg"})
    canvas.Add(0, 0).path = path;
  AssignGroups(canvas.images, SortByPath, 0);
  EXPECT_EQ(Groups(canvas), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
}

// The colour grouping finishes signatures of copies: a picture's own record
// stays as its sampling left it, unfinished and with all its bins.
TEST(AssignGroups, ColourGroupingLeavesThePicturesRecordsAlone) {
  TestCanvas canvas;
  for (int i = 0; i < 4; ++i) {
    Image& image = canvas.Add(0, 0);
    for (int bin = 0; bin < kHueBinCount; ++bin) image.color.bins[bin] = (bin * 7 + i * 5) % 11;
  }
  std::vector<ColorStats> before;
  for (const Image* image : canvas.images) before.push_back(image->color);
  AssignGroups(canvas.images, SortByColor, 0);
  for (size_t i = 0; i < canvas.images.size(); ++i) {
    const ColorStats& color = canvas.images[i]->color;
    EXPECT_FALSE(color.finished) << i;
    EXPECT_TRUE(std::equal(std::begin(color.bins), std::end(color.bins), std::begin(before[i].bins))) << i;
  }
}

TEST(CountMissingTags, NamesOfTheShorterListMissingFromTheOther) {
  using Tags = std::vector<std::u16string>;
  const struct {
    Tags a, b;
    int missing;
  } cases[] = {
      {{}, {u"a"}, 0},           {{u"a"}, {}, 0},
      {{u"a"}, {u"a", u"b"}, 0}, {{u"c"}, {u"a", u"b"}, 1},
      {{u"a", u"b"}, {u"c"}, 1}, {{u"a", u"b"}, {u"b", u"c"}, 1},
      {{u"A"}, {u"a", u"b"}, 1},  // names compare exactly
  };
  for (const auto& c : cases) EXPECT_EQ(CountMissingTags(c.a, c.b), c.missing);
}

// Pictures 0 and 1 are both related to picture 2. Picture 0 takes 2 into its
// group, picture 1 then takes 2 into its own, and 2 hands that on to 0: the
// chain ends in the group of the last picture that reached it. Picture 3 and
// the folder item relate to nothing and keep the id n.
TEST(GroupByRelation, ChainsEndInTheLastPicturesGroup) {
  TestCanvas canvas;
  AddRelated(canvas, 10, {12});
  AddRelated(canvas, 11, {12});
  AddRelated(canvas, 12, {10, 11});
  AddRelated(canvas, 13, {});
  Image& folder = canvas.Add(0, 0);
  folder.isFolder = true;
  GroupByRelation(canvas.images);
  EXPECT_EQ(Groups(canvas), (std::vector<int>{1, 1, 1, 5, 5}));

  TestCanvas empty;
  GroupByRelation(empty.images);
  EXPECT_TRUE(empty.images.empty());
}

// The sort keys' orders over pictures detached from the library (their views
// and tags set by the test): the name order, folder items first, and that
// every order is a strict weak ordering.

#include "canvas/SortOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "canvas/SortKeys.h"
#include "util/PseudoRandom.h"
#include "util/TextConversion.h"

namespace {

std::vector<std::string> Names(const TestCanvas& canvas) {
  std::vector<std::string> names;
  for (const Image* image : canvas.images) names.push_back(Utf16ToUtf8(image->FileName()));
  return names;
}

}  // namespace

TEST(SortByKey, NamesOfOneMaskGoByTheirFullNames) {
  TestCanvas canvas;
  for (const char* name : {"a100.jpg", "a9.jpg", "a10.jpg", "B5.jpg"}) canvas.Add(0, 0, name);
  const std::vector<int> newIndex = SortByKey(canvas.images, SortByName);
  EXPECT_EQ(Names(canvas), (std::vector<std::string>{"a10.jpg", "a9.jpg", "a100.jpg", "B5.jpg"}));
  EXPECT_EQ(newIndex, (std::vector<int>{2, 1, 0, 3}));
}

// Folder items come first in every order but the original one, ordered among
// themselves by the key too.
TEST(SortByKey, FolderItemsFirstInEveryOrderButTheOriginal) {
  for (int key = SortByName; key <= SortByOriginalOrder; ++key) {
    TestCanvas canvas;
    for (int i = 0; i < 6; ++i) {
      Image& image = canvas.Add(0, 0, std::string(1, static_cast<char>('f' - i)) + ".jpg");
      image.isFolder = i % 2 == 1;
      image.views = i;
      image.modified = 100 - i;
      image.originalWidth = image.originalHeight = 10 - i;
      image.color.red = static_cast<uint64_t>(10 + 40 * i);
      image.color.green = 5;
      image.tagsCached = true;
    }
    std::vector<Image*> before = canvas.images;
    SortByKey(canvas.images, key);
    std::vector<bool> folders;
    for (const Image* image : canvas.images) folders.push_back(image->isFolder);
    if (key == SortByOriginalOrder) {
      EXPECT_EQ(canvas.images, before);
      continue;
    }
    EXPECT_EQ(folders, (std::vector<bool>{true, true, true, false, false, false})) << key;
  }
}

// 50,000 x 50,000 pixels passes 2^31; the product is taken in 64 bits.
TEST(SortByKey, ResolutionOfVeryLargePictures) {
  TestCanvas canvas;
  Image& huge = canvas.Add(0, 0, "huge.jpg");
  huge.originalWidth = huge.originalHeight = 50000;
  Image& large = canvas.Add(0, 0, "large.jpg");
  large.originalWidth = large.originalHeight = 40000;
  SortByKey(canvas.images, SortByResolution);
  EXPECT_EQ(Names(canvas), (std::vector<std::string>{"large.jpg", "huge.jpg"}));
}

TEST(SortByKey, KeysWithoutAnOrderLeaveThePictures) {
  for (int key : {SortProximity, SortByRelation}) {
    TestCanvas canvas;
    canvas.Add(0, 0, "b.jpg");
    canvas.Add(0, 0, "a.jpg");
    EXPECT_TRUE(SortByKey(canvas.images, key).empty());
    EXPECT_EQ(Names(canvas), (std::vector<std::string>{"b.jpg", "a.jpg"}));
  }
  TestCanvas empty;
  EXPECT_TRUE(SortByKey(empty.images, SortByName).empty());
}

// Irreflexive, asymmetric, transitive, and with "neither before the other"
// transitive too, over pictures made to tie: names equal but for the case of
// letters outside ASCII or for their digits, equal hues, times, counts and
// tag lists, folder items among them.
TEST(SortOrder, EveryComparatorIsAStrictWeakOrdering) {
  static const char16_t* const stems[] = {u"Été", u"été", u"ÉTÉ", u"img_", u"IMG_", u"a", u"A", u""};
  static const char16_t* const folders[] = {u"/p", u"/p/q", u"/P", u"/p/q/r"};
  static const std::vector<std::u16string> tagLists[] = {{}, {u"a"}, {u"a", u"b"}, {u"b"}, {u".hidden"}};
  PseudoRandom random(11);
  TestCanvas canvas;
  for (int i = 0; i < 48; ++i) {
    std::u16string name = stems[random.Next() % 8];
    const int digits = random.Next() % 4;
    for (int d = 0; d < digits; ++d) name += static_cast<char16_t>(u'0' + random.Next() % 3);
    name += random.Next() % 2 ? u".jpg" : u".JPG";
    Image& image = canvas.Add(0, 0);
    image.path = std::u16string(folders[random.Next() % 4]) + u"/" + name;
    image.isFolder = random.Next() % 6 == 0;
    image.modified = random.Next() % 3;
    image.views = random.Next() % 3;
    image.originalWidth = random.Next() % 3;
    image.originalHeight = 2;
    image.color.red = random.Next() % 2 ? 200 : 100;
    image.color.green = 50;
    image.color.blue = random.Next() % 2 ? 0 : 50;
    image.tags = tagLists[random.Next() % 5];
    image.tagsCached = true;
  }
  for (int key = SortByName; key <= SortByOriginalOrder; ++key) {
    const SortComparator less = ComparatorOf(key);
    const std::vector<SortEntry> entries = ReadSortEntries(canvas.images, key);
    auto equivalent = [&](const SortEntry& a, const SortEntry& b) { return !less(a, b) && !less(b, a); };
    for (const SortEntry& a : entries) {
      ASSERT_FALSE(less(a, a)) << key;
      for (const SortEntry& b : entries) {
        ASSERT_FALSE(less(a, b) && less(b, a)) << key;
        for (const SortEntry& c : entries) {
          if (less(a, b) && less(b, c)) {
            ASSERT_TRUE(less(a, c)) << key;
          }
          if (equivalent(a, b) && equivalent(b, c)) {
            ASSERT_TRUE(equivalent(a, c)) << key;
          }
        }
      }
    }
  }
}

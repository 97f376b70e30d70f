// The rows of the file list as data, without a window: the "Directories"
// section of a folder, and the view's pictures group by group under the
// headers of each sort key, after the grouping that the list runs first.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "canvas/Grouping.h"
#include "canvas/SortKeys.h"
#include "images/Image.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"
#include "views/FileListRows.h"

namespace {

using Dump = std::vector<std::string>;

// 2010-06-15 18:00 UTC, a Tuesday.
constexpr int64_t kNow = 1276624800;
constexpr int kSunday0930 = 1276421400;
constexpr int kTuesday1600 = 1276617600;

// "[title]" for a header ("[]" a blank one), "<name>" for a folder, "id name"
// for a picture, named by the picture its row stands for.
Dump DumpRows(const FileListRows& rows, const std::vector<Image*>& images = {}) {
  Dump dump;
  for (const FileListRow& row : rows) {
    const std::string text = Utf16ToUtf8(row.text);
    switch (row.kind) {
      case FileListRowKind::Header: dump.push_back("[" + text + "]"); break;
      case FileListRowKind::Directory: dump.push_back("<" + text + ">"); break;
      case FileListRowKind::File:
        EXPECT_EQ(text, "") << "a file row's picture names itself";
        dump.push_back(std::to_string(row.id) + " " + Utf16ToUtf8(images.at(row.id)->FileName()));
        break;
    }
  }
  return dump;
}

// The rows GroupRows hands over, in order.
FileListRows Grouped(const std::vector<Image*>& images, int sortKey, bool headerFirst) {
  FileListRows rows;
  GroupRows(images, sortKey, headerFirst, kNow, [&rows](const FileListRow& row) { rows.push_back(row); });
  return rows;
}

Dump Concat(Dump a, const Dump& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Pictures outside the library, in the order they are added.
struct View {
  std::vector<std::unique_ptr<Image>> owned;
  std::vector<Image*> images;

  Image& Add(const std::string& path, int modified = 0, std::vector<std::u16string> tags = {}) {
    owned.push_back(
        std::make_unique<Image>(Image::Detached{}, Utf8ToUtf16(path), modified, false, false, false, u""));
    Image& image = *owned.back();
    image.tags = std::move(tags);
    image.tagsCached = true;
    images.push_back(&image);
    return image;
  }
  Image& AddFolderItem(const std::string& path) {
    Add(path);
    images.back()->isFolder = true;
    return *images.back();
  }
  // The rows the list shows after grouping by the key at level 0.
  Dump Rows(int sortKey, bool headerFirst) {
    AssignGroups(images, sortKey, 0);
    return DumpRows(Grouped(images, sortKey, headerFirst), images);
  }
};

}  // namespace

// A folder view by name: "Directories" with "." and "..", the sub-folders
// (files and folder items are not listed there), then the pictures under a
// blank header; a picture whose name fits no group of three comes last.
TEST(FileListRows, AFolderViewListsItsSubFoldersThenThePicturesByGroup) {
  TestFolder folder;
  for (const char* sub : {"beta", "alpha"}) ASSERT_EQ(mkdir(folder.File(sub).c_str(), 0755), 0);
  folder.Write("img_01.jpg", "x");
  const std::vector<std::u16string> names = SubFolderNames(Utf8ToUtf16(folder.Path()));
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], u".");
  EXPECT_EQ(names[1], u"..");
  // The sub-folders come in the order the system lists them; the file does not.
  std::vector<std::u16string> subFolders(names.begin() + 2, names.end());
  std::sort(subFolders.begin(), subFolders.end());
  EXPECT_EQ(subFolders, (std::vector<std::u16string>{u"alpha", u"beta"}));
  EXPECT_TRUE(SubFolderNames(Utf8ToUtf16(folder.File("missing"))).empty());

  View view;
  view.AddFolderItem(folder.File("alpha/"));
  for (const char* name : {"img_01.jpg", "img_02.jpg", "img_03.jpg", "zebra.jpg"}) view.Add("/p/" + std::string(name));
  EXPECT_EQ(Concat(DumpRows(DirectoryRows({u".", u"..", u"alpha", u"beta"})), view.Rows(SortByName, true)),
            (Dump{"[Directories]", "<.>", "<..>", "<alpha>", "<beta>", "[]", "1 img_01.jpg", "2 img_02.jpg",
                  "3 img_03.jpg", "[]", "4 zebra.jpg"}));
}

// Two names that differ are two groups too small to stand alone: both go to
// the leftover group, which is listed like any other, here with no header.
TEST(FileListRows, TwoPicturesByNameAreBothListedInTheLeftoverGroup) {
  View view;
  view.Add("/p/apple.jpg");
  view.Add("/p/zebra.jpg");
  EXPECT_EQ(view.Rows(SortByName, false), (Dump{"0 apple.jpg", "1 zebra.jpg"}));
  EXPECT_EQ(view.images[0]->group, 2);
}

// Time names every group, the first included, by its first picture's time
// as said from now.
TEST(FileListRows, TimeHeadsEveryGroupWithItsRelativeDate) {
  View view;
  for (int i = 0; i < 3; ++i) view.Add("/p/s" + std::to_string(i) + ".jpg", kSunday0930 + 10 * i);
  for (int i = 0; i < 3; ++i) view.Add("/p/t" + std::to_string(i) + ".jpg", kTuesday1600 + 10 * i);
  EXPECT_EQ(view.Rows(SortByTime, false), (Dump{"[Sunday 09:30]", "0 s0.jpg", "1 s1.jpg", "2 s2.jpg", "[16:00]",
                                                "3 t0.jpg", "4 t1.jpg", "5 t2.jpg"}));
}

// The tags key names a group by its shown tags: a name starting with "." is
// never shown, "None" stands above pictures with nothing to show, and the
// untagged pictures come last.
TEST(FileListRows, TagsHeadEachGroupWithTheShownNamesOrNone) {
  View view;
  view.Add("/p/untagged.jpg");
  view.Add("/p/favorite.jpg", 0, {u".favorite"});
  view.Add("/p/both.jpg", 0, {u".favorite", u"harbour", u"sea"});
  view.Add("/p/sea.jpg", 0, {u"sea"});
  EXPECT_EQ(view.Rows(SortByTags, false), (Dump{"[None]", "1 favorite.jpg", "[harbour, sea]", "2 both.jpg",
                                                "[sea]", "3 sea.jpg", "[None]", "0 untagged.jpg"}));
}

// Path names a group by its folder; resolution by the first picture's size.
TEST(FileListRows, PathAndResolutionHeaders) {
  View byPath;
  for (const char* path : {"/p/a/1.jpg", "/p/a/2.jpg", "/p/a/3.jpg", "/p/b/4.jpg", "/p/b/5.jpg", "/p/b/6.jpg"})
    byPath.Add(path);
  EXPECT_EQ(byPath.Rows(SortByPath, false),
            (Dump{"[/p/a]", "0 1.jpg", "1 2.jpg", "2 3.jpg", "[/p/b]", "3 4.jpg", "4 5.jpg", "5 6.jpg"}));

  View byResolution;
  for (int i = 0; i < 6; ++i) {
    Image& image = byResolution.Add("/p/" + std::to_string(i) + ".jpg");
    image.originalWidth = i < 3 ? 640 : 1024;
    image.originalHeight = i < 3 ? 480 : 768;
  }
  EXPECT_EQ(byResolution.Rows(SortByResolution, true),
            (Dump{"[640x480]", "0 0.jpg", "1 1.jpg", "2 2.jpg", "[1024x768]", "3 3.jpg", "4 4.jpg", "5 5.jpg"}));
  EXPECT_EQ(DumpRows(Grouped(byResolution.images, SortByResolution, false), byResolution.images).front(), "0 0.jpg")
      << "without a section above it the first group has no header";
}

// Group ids as a proximity clustering leaves them (the index of a cluster's
// first picture): groups in increasing id, pictures in view order within
// each, blank headers between them; no id (-1) and folder items unlisted.
TEST(FileListRows, GroupsAreListedByIdWhateverTheViewOrder) {
  View view;
  const int groups[] = {5, 0, 5, -1, 0, 5};
  for (int i = 0; i < 6; ++i) view.Add("/p/" + std::to_string(i) + ".jpg").group = groups[i];
  view.images[5]->isFolder = true;
  EXPECT_EQ(DumpRows(Grouped(view.images, SortProximity, false), view.images),
            (Dump{"1 1.jpg", "4 4.jpg", "[]", "0 0.jpg", "2 2.jpg"}));
}

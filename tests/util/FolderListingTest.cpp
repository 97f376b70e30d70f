/*
 * Checks that ListFolderByPattern returns, as UTF-16 text, the names in a folder that match a
 * wildcard, with the extension matched in either case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestFolder.h"
#include "util/FolderListing.h"
#include "util/TextConversion.h"

TEST(FolderListing, ListsMatchingNamesAsWideText) {
  TestFolder folder;
  for (const char* name : {"a.jpg", "B.JPG", "Ünïcødé €.jpg", "c.png", "d.jpg.txt", "bad\xFF.jpg"})
    folder.Write(name, "x");
  std::vector<std::u16string> names = ListFolderByPattern(Utf8ToUtf16(folder.Path()), u"*.jpg");
  // The listing order is not fixed, so the names are sorted before the comparison; capitals sort
  // first by code unit.
  std::sort(names.begin(), names.end());
  // The name that is not UTF-8 is left out rather than listed cut short as "bad".
  EXPECT_EQ(names, (std::vector<std::u16string>{u"B.JPG", u"a.jpg", u"\u00DCn\u00EFc\u00F8d\u00E9 \u20AC.jpg"}));
}

TEST(FolderListing, MissingOrUnnameableFolderListsNothing) {
  TestFolder folder;
  folder.Write("a.jpg", "x");
  EXPECT_TRUE(ListFolderByPattern(Utf8ToUtf16(folder.File("missing")), u"*").empty());
  // A folder path ending in a lone surrogate cannot be converted, so nothing is listed.
  EXPECT_TRUE(ListFolderByPattern(Utf8ToUtf16(folder.Path()) + u"\xD800", u"*").empty());
}

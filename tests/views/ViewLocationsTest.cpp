// Which folder a path, a typed location, the Parent command and the command
// line open (no window).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/TestFolder.h"
#include "util/TextConversion.h"
#include "views/ViewLocations.h"

TEST(ViewLocations, FolderOfAPath) {
  const struct {
    const char16_t *path, *folder;
  } cases[] = {{u"/a/b/c.jpg", u"/a/b"}, {u"/a/b/", u"/a/b"}, {u"/c.jpg", u"/"}, {u"/", u"/"},
               {u"name", u"name"}};
  for (const auto& c : cases) EXPECT_EQ(ViewFolderOf(c.path), c.folder) << Utf16ToUtf8(c.path);
}

TEST(ViewLocations, TypedLocations) {
  TestFolder folder;
  std::filesystem::create_directory(folder.File("pics"));
  folder.Write("pics/a.jpg", "x");
  const std::u16string base = folder.WideFile("");
  const std::u16string pics = folder.WideFile("pics");
  const struct {
    std::u16string typed, loaded;
  } cases[] = {
      {pics, pics + u"/"},
      {pics + u"//", pics + u"/"},
      {pics + u"/../pics", pics + u"/"},
      {pics + u"/a.jpg", u""},
      {pics + u"/missing", u""},
      {u"///", u"/"},
      {u"", u"/"},
  };
  for (const auto& c : cases) EXPECT_EQ(LocationToLoad(c.typed), c.loaded) << Utf16ToUtf8(c.typed);

  // A bare name is a folder of the current one.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  EXPECT_EQ(LocationToLoad(u"pics"), pics + u"/");
  std::filesystem::current_path(before);
}

TEST(ViewLocations, Parents) {
  const struct {
    const char16_t *title, *parent;
  } cases[] = {{u"/a/b", u"/a/"}, {u"/a", u"/"}, {u"/", u""}, {u"fast: sea", u""}};
  for (const auto& c : cases) EXPECT_EQ(ParentLocation(c.title), c.parent) << Utf16ToUtf8(c.title);
}

TEST(ViewLocations, CommandLinePaths) {
  TestFolder folder;
  folder.Write("b.jpg", "x");
  const std::u16string root = Utf8ToUtf16(folder.Path());
  const struct {
    std::u16string argument, path;
    bool fromFile;
  } cases[] = {
      {root, root + u"/", false},
      {root + u"/", root + u"/", false},
      {root + u"/b.jpg", root + u"/b.jpg", true},
      {root + u"/missing.jpg", root + u"/missing.jpg", true},
      {root + u"/missing/", u"", false},
      {root + u"/missing/x.jpg", u"", false},
      {u"", u"", false},
  };
  for (const auto& c : cases) {
    const FirstLocation first = FirstLocationOf(c.argument);
    EXPECT_EQ(first.path, c.path) << Utf16ToUtf8(c.argument);
    EXPECT_EQ(first.fromFile, c.fromFile) << Utf16ToUtf8(c.argument);
  }
}

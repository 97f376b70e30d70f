// Which folder a path, a typed location, the Parent command and the command
// line open (no window).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/TestFolder.h"
#include "util/TextConversion.h"
#include "views/ViewLocations.h"

// Each expected folder is the text before the last slash: '/' when that would be empty, and the
// whole text when there is no slash.
TEST(ViewLocations, FolderOfAPath) {
  const struct {
    const char16_t *path, *folder;
  } cases[] = {{u"/a/b/c.jpg", u"/a/b"}, {u"/a/b/", u"/a/b"}, {u"/c.jpg", u"/"}, {u"/", u"/"},
               {u"name", u"name"}};
  for (const auto& c : cases) EXPECT_EQ(ViewFolderOf(c.path), c.folder) << Utf16ToUtf8(c.path);
}

// A location that cannot be opened is named with the system's reason, also
// when a bare name loads an empty view all the same.
TEST(ViewLocations, TypedLocations) {
  TestFolder folder;
  std::filesystem::create_directory(folder.File("pics"));
  folder.Write("pics/a.jpg", "x");
  // A link named loop whose target is loop itself, so opening it fails with the system's
  // too-many-links error.
  ASSERT_EQ(symlink("loop", folder.File("loop").c_str()), 0);
  const std::u16string pics = folder.WideFile("pics");
  const std::u16string loop = folder.WideFile("loop");
  // A single name component of 600 characters, so it fails as too long rather than as missing.
  const std::u16string tooLong = u"/" + std::u16string(600, u'x');
  // A folder that opens loads with one trailing slash, however many slashes or '..' steps were
  // typed. A failure leaves load empty and carries the system's message. Both '///' and an empty
  // text load the root.
  const struct {
    std::u16string typed, loaded, failure;
  } cases[] = {
      {pics, pics + u"/", u""},
      {pics + u"//", pics + u"/", u""},
      {pics + u"/../pics", pics + u"/", u""},
      {pics + u"/a.jpg", u"", u"Cannot open " + pics + u"/a.jpg: Not a directory"},
      {pics + u"/a.jpg/b", u"", u"Cannot open " + pics + u"/a.jpg/b: Not a directory"},
      {pics + u"/missing", u"", u"Cannot open " + pics + u"/missing: No such file or directory"},
      {tooLong, u"", u"Cannot open " + tooLong + u": File name too long"},
      {loop, u"", u"Cannot open " + loop + u": Too many levels of symbolic links"},
      {u"///", u"/", u""},
      {u"", u"/", u""},
  };
  for (const auto& c : cases) {
    const TypedLocation location = LocationToLoad(c.typed);
    EXPECT_EQ(location.load, c.loaded) << Utf16ToUtf8(c.typed);
    EXPECT_EQ(location.failure, c.failure) << Utf16ToUtf8(c.typed);
  }

  // A bare name is a folder of the current one.
  const std::filesystem::path before = std::filesystem::current_path();
  // Bare names resolve against the working directory, so it is moved into the test folder and put
  // back at the end; EXPECT failures do not return early, so the restore is reached.
  std::filesystem::current_path(folder.Path());
  EXPECT_EQ(LocationToLoad(u"pics").load, pics + u"/");
  // Unlike a full path that fails, a missing bare name still yields a folder to load, with the
  // failure alongside.
  const TypedLocation missing = LocationToLoad(u"missing");
  EXPECT_EQ(missing.load, folder.WideFile("missing/"));
  EXPECT_EQ(missing.failure, u"Cannot open " + folder.WideFile("missing") + u": No such file or directory");
  std::filesystem::current_path(before);
}

TEST(ViewLocations, Parents) {
  const struct {
    const char16_t *title, *parent;
  } cases[] = {{u"/a/b", u"/a/"}, {u"/a", u"/"}, {u"/", u""}, {u"fast: sea", u""}};
  // A parent keeps its trailing slash; the root and a title that is no path, such as 'fast: sea',
  // have none.
  for (const auto& c : cases) EXPECT_EQ(ParentLocation(c.title), c.parent) << Utf16ToUtf8(c.title);
}

TEST(ViewLocations, CommandLinePaths) {
  TestFolder folder;
  folder.Write("b.jpg", "x");
  const std::u16string root = Utf8ToUtf16(folder.Path());
  const std::u16string missing = u": No such file or directory";
  // An existing folder gives its path with a trailing slash and fromFile false. A file path is
  // kept with fromFile true even when the file is missing, though the failure is still reported. A
  // missing folder, or a path through a file, gives no path at all.
  const struct {
    std::u16string argument, path;
    bool fromFile;
    std::u16string failure;
  } cases[] = {
      {root, root + u"/", false, u""},
      {root + u"/", root + u"/", false, u""},
      {root + u"/b.jpg", root + u"/b.jpg", true, u""},
      {root + u"/missing.jpg", root + u"/missing.jpg", true, u"Cannot open " + root + u"/missing.jpg" + missing},
      {root + u"/missing/", u"", false, u"Cannot open " + root + u"/missing/" + missing},
      {root + u"/missing/x.jpg", u"", false, u"Cannot open " + root + u"/missing/x.jpg" + missing},
      {root + u"/b.jpg/x.jpg", u"", false, u"Cannot open " + root + u"/b.jpg/x.jpg: Not a directory"},
      {u"", u"", false, u""},
  };
  for (const auto& c : cases) {
    const FirstLocation first = FirstLocationOf(c.argument);
    EXPECT_EQ(first.path, c.path) << Utf16ToUtf8(c.argument);
    EXPECT_EQ(first.fromFile, c.fromFile) << Utf16ToUtf8(c.argument);
    EXPECT_EQ(first.failure, c.failure) << Utf16ToUtf8(c.argument);
  }
}

/*
 * Tests the file queries on real files in a TestFolder: existence with an optional exact
 * modification time, setting and reading that time, sizes, folder checks, and full paths built
 * from text alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

#include "support/TestFolder.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

TEST(FileQueries, FileExistsComparesTheExactSecond) {
  TestFolder folder;
  folder.Write("a.jpg", "x");
  const std::u16string file = folder.WideFile("a.jpg");
  const int when = 1234567890;
  ASSERT_TRUE(SetFileModifiedTime(file, when));
  // A time of zero or below is not compared, so only the file's existence counts.
  EXPECT_TRUE(FileExists(file, 0));
  EXPECT_TRUE(FileExists(file, -5));
  EXPECT_TRUE(FileExists(file, when));
  // A positive time must equal the file's time to the second, so being one second off either way
  // fails.
  EXPECT_FALSE(FileExists(file, when + 1));
  EXPECT_FALSE(FileExists(file, when - 1));
}

TEST(FileQueries, FileExistsTakesThePathLiterally) {
  TestFolder folder;
  folder.Write("a.jpg", "x");
  const std::u16string dir = Utf8ToUtf16(folder.Path());
  struct Case {
    std::u16string path;
    bool exists;
  } cases[] = {
      {dir, true},                                           // a folder counts
      {dir + u"/", false},                                   // a trailing separator finds nothing
      {dir + u"/*.jpg", false},                              // no wildcard meaning
      {dir + u"/b.jpg", false},
      {u"", false},
      {dir + u"/a.jpg\xD800", false},                        // ill-formed: not shortened to a.jpg
      {dir + std::u16string(u"/a.jpg\0x", 8), false},        // a zero unit does not end the path
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.path, 0), c.exists) << Utf16ToUtf8(c.path);
}

TEST(FileQueries, ModifiedTimeRoundTrips) {
  TestFolder folder;
  folder.Write("a.jpg", "x");
  const std::u16string paths[] = {folder.WideFile("a.jpg"), Utf8ToUtf16(folder.Path())};
  for (const std::u16string& path : paths) {
    // Times before 1970 and INT_MAX must survive a set followed by a get, on a file and on a
    // folder alike.
    for (int when : {0, 1, -86400, 1700000000, INT_MAX}) {
      ASSERT_TRUE(SetFileModifiedTime(path, when));
      EXPECT_EQ(GetFileModifiedTime(path), when);
    }
  }
  // A missing or empty path reads as -1, and setting the time of a missing file reports failure.
  EXPECT_EQ(GetFileModifiedTime(folder.WideFile("missing")), -1);
  EXPECT_EQ(GetFileModifiedTime(u""), -1);
  EXPECT_FALSE(SetFileModifiedTime(folder.WideFile("missing"), 5));
}

TEST(FileQueries, AttributeQueries) {
  TestFolder folder;
  folder.Write("five", "12345");
  folder.Write("Ünïcødé €.jpg", "123");
  EXPECT_TRUE(IsDirectory(Utf8ToUtf16(folder.Path())));
  EXPECT_FALSE(IsDirectory(folder.WideFile("five")));
  EXPECT_FALSE(IsDirectory(folder.WideFile("missing")));
  EXPECT_EQ(GetFileSizeByPath(folder.WideFile("five")), 5);
  // A name with non-ASCII letters and a space is found too, and its size is counted in bytes.
  EXPECT_EQ(GetFileSizeByPath(folder.WideFile("Ünïcødé €.jpg")), 3);
  EXPECT_EQ(GetFileSizeByPath(folder.WideFile("missing")), -1);
  EXPECT_EQ(GetFileSizeByPath(u""), -1);
}

TEST(FileQueries, FileSizeKeepsTheLow32Bits) {
  TestFolder folder;
  const std::string path = folder.Write("big", "");
  struct Case {
    off_t size;
    int reported;
  } cases[] = {
      {(off_t(1) << 32) + 3, 3},
      {(off_t(1) << 31) + 1, INT_MIN + 1},
  };
  // The size comes back as an int that keeps only the low 32 bits: 2^32 + 3 wraps to 3, and 2^31 +
  // 1 sets the sign bit, which gives INT_MIN + 1.
  for (const Case& c : cases) {
    // truncate grows the same empty file to each size in turn.
    ASSERT_EQ(truncate(path.c_str(), c.size), 0);  // sparse: takes no space
    EXPECT_EQ(GetFileSizeByPath(Utf8ToUtf16(path)), c.reported);
  }
}

TEST(FileQueries, GetFullPathIsLexical) {
  // The working folder is the base that relative paths are joined to.
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::u16string here = Utf8ToUtf16(cwd);
  struct Case {
    std::u16string path;
    std::u16string full;
  } cases[] = {
      {u"", u""},
      {u"a.jpg", here + u"/a.jpg"},
      {u"a/./b/../c.jpg", here + u"/a/c.jpg"},
      {u"/x//y/./z/../w", u"/x/y/w"},
      {u"/x/y/", u"/x/y/"},
      {u"/does/not/exist/..", u"/does/not"},
      {u"/../..", u"/"},
      {u"/Bilder/Ä€\xD834\xDD1E.png", u"/Bilder/Ä€\xD834\xDD1E.png"},
      {u"/a\xD800", u""},  // ill-formed text names no path
      {u"/" + std::u16string(497, u'a'), u"/" + std::u16string(497, u'a')},  // 498 characters
      {u"/" + std::u16string(498, u'a'), u""},                               // 499 characters
  };
  // Only the text is resolved: . and .. fold without looking at the disk, .. stops at the root,
  // doubled separators collapse and a trailing one stays. Ill-formed text or a result longer than
  // 498 characters gives an empty string.
  for (const Case& c : cases) EXPECT_EQ(GetFullPath(c.path), c.full) << Utf16ToUtf8(c.path);
}

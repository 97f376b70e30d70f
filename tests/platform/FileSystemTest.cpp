#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/FileSystem.h"
#include "support/OtherFileSystemFolder.h"
#include "support/TestFolder.h"

TEST(FileSystem, PatternsFoldAsciiCaseOnly) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"IMG_0001.JPG", "*.jpg", true},   {"a.jpeg", "*.jpg", false},  {"a.jpg", "?.jpg", true},
      {"ab.jpg", "?.jpg", false},        {".jpg", "*.jpg", true},     {"x.jpg.png", "*.jpg", false},
      {"\xC3\x84.jpg", "\xC3\xA4.jpg", false},  // no folding outside ASCII
      {"aXbXc", "a*b*c", true},          {"abc", "a*b*c*d", false},   {"", "*", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(FileSystem, ListingFindsMatchingNamesOnly) {
  TestFolder folder;
  folder.Write("A.JPG", "x");
  folder.Write("b.png", "x");
  folder.Write("c.txt", "x");
  std::vector<std::string> names = ListFolder(folder.Path(), "*.jpg");
  EXPECT_EQ(names, std::vector<std::string>{"A.JPG"});
  names = ListFolder(folder.Path(), "*");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A.JPG", "b.png", "c.txt"}));
  EXPECT_TRUE(ListFolder(folder.File("missing"), "*").empty());
}

TEST(FileSystem, LexicalFullPath) {
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  const std::string here = cwd;
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"/", "/"},
      {"//tmp//a", "/tmp/a"},
      {"/tmp/a/", "/tmp/a/"},
      {"/tmp/./a/../b", "/tmp/b"},
      {"/..", "/"},
      {"/tmp/a/..", "/tmp"},
      {"name.jpg", (here == "/" ? "" : here) + "/name.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(LexicalFullPath(c.in), c.out) << c.in;
}

TEST(FileSystem, OnlyRegularFilesOpen) {
  TestFolder folder;
  const std::string file = folder.Write("f.jpg", "abc");
  const std::string fifo = folder.File("fifo.jpg");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int fd = OpenRegularFile(file);
  EXPECT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(OpenRegularFile(fifo), -1);  // must not block waiting for a writer
  EXPECT_EQ(OpenRegularFile(folder.Path()), -1);
  EXPECT_EQ(OpenRegularFile(folder.File("missing.jpg")), -1);
  FILE* f = OpenRegularFileStream(file);
  ASSERT_NE(f, nullptr);
  char buffer[4] = {};
  EXPECT_EQ(fread(buffer, 1, 3, f), 3u);
  EXPECT_STREQ(buffer, "abc");
  fclose(f);
}

namespace {

// Every name in a folder, in name order.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names = ListFolder(folder, "*");
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Moves within one file system: the target is never replaced, and a move onto
// the file itself, however spelt, succeeds and changes nothing.
TEST(FileSystem, MovesAsATable) {
  struct Case {
    const char* to;     // relative to the test folder
    bool moved;         // the file is at `to` afterwards and a.jpg is gone
    bool succeeds;
  } cases[] = {
      {"b.jpg", true, true},                // within the folder
      {"sub/a.jpg", true, true},            // into another folder
      {"taken.jpg", false, false},          // onto an existing target
      {"a.jpg", false, true},               // onto itself
      {"sub/../a.jpg", false, true},        // onto itself, spelt otherwise
      {"./a.jpg", false, true},
      {"missing/a.jpg", false, false},      // into a folder that is not there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    TestFolder folder;
    ASSERT_TRUE(MakeDirectory(folder.File("sub")));
    const std::string a = folder.Write("a.jpg", "picture");
    folder.Write("taken.jpg", "someone else's");
    EXPECT_EQ(MoveFileNoReplace(a, folder.File(c.to)), c.succeeds);
    if (c.succeeds) {
      EXPECT_EQ(ReadFileBytes(folder.File(c.to)), "picture");
    }
    FileStatus status;
    EXPECT_EQ(StatPath(a, &status), !c.moved);
    if (!c.moved) {
      EXPECT_EQ(ReadFileBytes(a), "picture");
    }
    EXPECT_EQ(ReadFileBytes(folder.File("taken.jpg")), "someone else's");
  }
}

// Across file systems the file is copied whole with its mode, owner, group and
// time, the source goes, and no temporary stays; an existing target is never
// replaced there either.
TEST(FileSystem, MovesAcrossFileSystemsKeepTheFileWhole) {
  TestFolder folder;
  OtherFileSystemFolder other(folder.Path());
  if (!other.Ready()) GTEST_SKIP() << other.WhyNot();
  std::string bytes(3 << 20, 0);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 >> 5);
  const std::string a = folder.Write("a.jpg", bytes);
  ASSERT_EQ(chmod(a.c_str(), 0640), 0);
  ASSERT_TRUE(SetModifiedTime(a, 1000000000));
  // Only root may give a file away; otherwise the owner is ours anyway.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(a.c_str(), 1234, 5678), 0);
  }

  EXPECT_TRUE(MoveFileNoReplace(a, other.File("a.jpg")));
  EXPECT_EQ(ReadFileBytes(other.File("a.jpg")), bytes);
  struct stat st;
  ASSERT_EQ(stat(other.File("a.jpg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
  if (root) {
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
  }
  FileStatus status;
  EXPECT_FALSE(StatPath(a, &status));
  EXPECT_EQ(Names(other.Path()), std::vector<std::string>{"a.jpg"});

  // Onto a name taken there: both stay as they were, and nothing is left.
  const std::string b = folder.Write("b.jpg", "second");
  ASSERT_TRUE(MoveFileNoReplace(other.File("a.jpg"), other.File("b.jpg")));
  EXPECT_FALSE(MoveFileNoReplace(b, other.File("b.jpg")));
  EXPECT_EQ(ReadFileBytes(b), "second");
  EXPECT_EQ(ReadFileBytes(other.File("b.jpg")), bytes);
  // A temporary a killed move left blocks nothing.
  const std::string stale = other.File(std::string(kMoveTemporaryPrefix) + "AAAAAA");
  std::FILE* left = std::fopen(stale.c_str(), "w");
  ASSERT_NE(left, nullptr);
  std::fclose(left);
  EXPECT_TRUE(MoveFileNoReplace(b, other.File("c.jpg")));
  EXPECT_EQ(ReadFileBytes(other.File("c.jpg")), "second");
  EXPECT_EQ(Names(other.Path()), (std::vector<std::string>{std::string(kMoveTemporaryPrefix) + "AAAAAA", "b.jpg", "c.jpg"}));
}

TEST(FileSystem, DeleteRemovesFilesButNeverFolders) {
  TestFolder folder;
  const std::string a = folder.Write("a.jpg", "x");
  ASSERT_TRUE(MakeDirectory(folder.File("sub")));
  std::string reason = "stale";
  EXPECT_FALSE(DeleteRegularFile(folder.File("sub"), &reason));
  EXPECT_EQ(reason, "Not a regular file");
  EXPECT_TRUE(DeleteRegularFile(a, &reason));
  EXPECT_EQ(reason, "Not a regular file");  // left alone on success
  EXPECT_FALSE(DeleteRegularFile(a, &reason));
  EXPECT_EQ(reason, "No such file or directory");
  FileStatus status;
  EXPECT_TRUE(StatPath(folder.File("sub"), &status));
  EXPECT_TRUE(status.isDirectory);
}

TEST(FileSystem, DeleteLeavesEverythingButRegularFilesAlone) {
  TestFolder folder;
  const std::string target = folder.Write("target.jpg", "x");
  ASSERT_EQ(mkfifo(folder.File("fifo.jpg").c_str(), 0600), 0);
  ASSERT_TRUE(MakeDirectory(folder.File("sub")));
  ASSERT_EQ(symlink(folder.File("sub").c_str(), folder.File("folder-link.jpg").c_str()), 0);
  ASSERT_EQ(symlink(folder.File("gone").c_str(), folder.File("dangling.jpg").c_str()), 0);
  ASSERT_EQ(symlink(target.c_str(), folder.File("file-link.jpg").c_str()), 0);
  struct Case {
    const char* name;
    bool deleted;
    const char* reason;
  } cases[] = {
      {"fifo.jpg", false, "Not a regular file"},
      {"folder-link.jpg", false, "Not a regular file"},
      {"dangling.jpg", false, "No such file or directory"},
      {"file-link.jpg", true, ""},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_EQ(DeleteRegularFile(folder.File(c.name), &reason), c.deleted) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
    struct stat st;
    EXPECT_EQ(lstat(folder.File(c.name).c_str(), &st) != 0, c.deleted) << c.name;
  }
  EXPECT_EQ(ReadFileBytes(target), "x");  // removing the link kept what it named
}

TEST(FileSystem, StatReportsTimesAndTheOwnerWriteBit) {
  TestFolder folder;
  const std::string a = folder.Write("a.jpg", "12345");
  ASSERT_TRUE(SetModifiedTime(a, 1000000000));
  ASSERT_EQ(chmod(a.c_str(), 0444), 0);
  FileStatus status;
  ASSERT_TRUE(StatPath(a, &status));
  EXPECT_TRUE(status.isRegular);
  EXPECT_TRUE(status.readOnly);
  EXPECT_EQ(status.size, 5);
  EXPECT_EQ(status.modified, 1000000000);
}

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/FileSystem.h"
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

TEST(FileSystem, MoveNeverReplacesAnExistingTarget) {
  TestFolder folder;
  const std::string a = folder.Write("a.jpg", "first");
  const std::string b = folder.Write("b.jpg", "second");
  EXPECT_FALSE(MoveFileNoReplace(a, b));
  EXPECT_EQ(ReadFileBytes(a), "first");
  EXPECT_EQ(ReadFileBytes(b), "second");
  EXPECT_TRUE(MoveFileNoReplace(a, folder.File("c.jpg")));
  EXPECT_EQ(ReadFileBytes(folder.File("c.jpg")), "first");
  FileStatus status;
  EXPECT_FALSE(StatPath(a, &status));
}

TEST(FileSystem, DeleteRemovesFilesButNeverFolders) {
  TestFolder folder;
  const std::string a = folder.Write("a.jpg", "x");
  ASSERT_TRUE(MakeDirectory(folder.File("sub")));
  EXPECT_FALSE(DeleteRegularFile(folder.File("sub")));
  EXPECT_TRUE(DeleteRegularFile(a));
  EXPECT_FALSE(DeleteRegularFile(a));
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
  } cases[] = {
      {"fifo.jpg", false}, {"folder-link.jpg", false}, {"dangling.jpg", false}, {"file-link.jpg", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeleteRegularFile(folder.File(c.name)), c.deleted) << c.name;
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

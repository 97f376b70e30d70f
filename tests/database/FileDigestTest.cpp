/*
 * Checks that ComputeFileMD5 gives the expected hex digests, including one for a 300,000-byte file
 * whose expected value comes from the md5sum tool. Also checks that a missing file, a folder and a
 * FIFO give false.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "database/FileDigest.h"
#include "support/TestFolder.h"

TEST(FileDigest, KnownDigests) {
  TestFolder folder;
  struct Case {
    std::string bytes, digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {std::string(300000, 'a'), ""},  // filled below from md5sum: spans several reads
  };
  for (Case& c : cases) {
    const std::string path = folder.Write("f", c.bytes);
    if (c.digest.empty()) {
      FILE* p = popen(("md5sum '" + path + "'").c_str(), "r");
      ASSERT_NE(p, nullptr);
      // 33 zeroed bytes hold md5sum's 32 hex characters and still end in a terminator.
      char out[33] = {};
      ASSERT_EQ(fread(out, 1, 32, p), 32u);
      pclose(p);
      c.digest = out;
    }
    std::string hex;
    ASSERT_TRUE(ComputeFileMD5(path, &hex));
    EXPECT_EQ(hex, c.digest);
  }
}

TEST(FileDigest, UnreadableFilesHaveNoDigest) {
  TestFolder folder;
  const std::string fifo = folder.File("pipe.jpg");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string hex = "unchanged";
  EXPECT_FALSE(ComputeFileMD5(folder.File("missing.jpg"), &hex));
  EXPECT_FALSE(ComputeFileMD5(folder.Path(), &hex));
  EXPECT_FALSE(ComputeFileMD5(fifo, &hex));
  // Every failing call must leave the output string untouched.
  EXPECT_EQ(hex, "unchanged");
}

// Digests read ahead on other threads are the digests of the files.

#include <gtest/gtest.h>

#include "database/DBFile.h"
#include "database/DigestPrefetch.h"
#include "database/FileDigest.h"
#include "support/TestFolder.h"

TEST(DigestPrefetch, GivesTheFilesOwnDigests) {
  TestFolder folder;
  std::vector<std::u16string> batch;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "p" + std::to_string(i) + ".jpg";
    folder.Write(name, std::string(1000 + 7 * i, static_cast<char>('a' + i % 26)));
    batch.push_back(folder.WideFile(name));
  }
  batch.push_back(folder.WideFile("missing.jpg"));
  folder.Write("outside.jpg", "not in the batch");
  DigestPrefetch prefetch(batch);
  ASSERT_EQ(DigestPrefetch::Active(), &prefetch);
  // Taken out of order, as a view may meet them.
  for (int i = 39; i >= 0; --i) {
    std::string hex;
    ASSERT_TRUE(prefetch.Take(batch[i], &hex)) << i;
    EXPECT_EQ(hex, FileDigestOf(batch[i])) << i;
  }
  std::string hex;
  EXPECT_FALSE(prefetch.Take(folder.WideFile("missing.jpg"), &hex));
  EXPECT_FALSE(prefetch.Take(folder.WideFile("outside.jpg"), &hex));

  // GetMD5 uses it, and reads what is outside the batch itself.
  DBFile outside(folder.WideFile("outside.jpg"), 0, false, false, u"");
  GetMD5(outside);
  EXPECT_EQ(outside.hash, FileDigestOf(folder.WideFile("outside.jpg")));
  DBFile missing(folder.WideFile("missing.jpg"), 0, false, false, u"");
  EXPECT_ANY_THROW(GetMD5(missing));
}

TEST(DigestPrefetch, NoneActiveOnceGone) {
  { DigestPrefetch prefetch({}); }
  EXPECT_EQ(DigestPrefetch::Active(), nullptr);
}

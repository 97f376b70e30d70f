/*
 * Checks that ReadFileBlocks hands a file's bytes to its callback in order, in blocks no larger
 * than the caller's buffer, and that it fails and hands over nothing for a missing path or a
 * folder. ReadThrough joins every block into one BlockRead, so each test compares the joined bytes
 * and the largest block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/DescriptorIo.h"
#include "support/TestFolder.h"

namespace {

// The file read through ReadFileBlocks with a buffer of `size` bytes: the
// bytes as handed over, and the largest block seen.
struct BlockRead {
  // The value ReadFileBlocks returned.
  bool ok = false;
  std::string bytes;
  // Stays 0 when the callback never runs, as for the empty file.
  size_t largest = 0;
};

BlockRead ReadThrough(const std::string& path, size_t size) {
  BlockRead read;
  std::vector<char> buffer(size);
  read.ok = ReadFileBlocks(path, buffer.data(), size, [&read](const char* data, size_t n) {
    read.bytes.append(data, n);
    read.largest = std::max(read.largest, n);
  });
  return read;
}

}  // namespace

TEST(DescriptorIo, FileBlocksGiveTheWholeFileInBlocksOfAtMostTheBufferSize) {
  TestFolder folder;
  // With a 4-byte buffer these cover an empty file, less than one block, exactly one, one byte
  // over, and several full blocks plus a remainder (17 = 4 * 4 + 1).
  for (size_t length : {0, 1, 3, 4, 5, 17}) {
    std::string content;
    for (size_t i = 0; i < length; ++i) content += static_cast<char>('a' + i % 26);
    const std::string path = folder.Write("f" + std::to_string(length), content);
    const BlockRead read = ReadThrough(path, 4);
    EXPECT_TRUE(read.ok) << length;
    EXPECT_EQ(read.bytes, content) << length;
    EXPECT_LE(read.largest, 4u) << length;
  }
}

TEST(DescriptorIo, FileBlocksOfWhatIsNoRegularFileFail) {
  TestFolder folder;
  for (const std::string& path : {folder.File("missing"), folder.Path()}) {
    const BlockRead read = ReadThrough(path, 4);
    EXPECT_FALSE(read.ok) << path;
    EXPECT_TRUE(read.bytes.empty()) << path;
  }
}

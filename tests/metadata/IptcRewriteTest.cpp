// A rewrite never puts the picture at risk: whatever fails, the original stays
// byte for byte and no temporary is left behind.

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "support/IptcFixtures.h"
#include "metadata/IPTCFile.h"
#include "platform/FileRewrite.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

// Writes a fixed caption and one keyword through WriteIPTC. Returns the CWarningExp message, or ""
// on success; any other exception escapes to the test.
std::string WriteWarning(const std::string& path) {
  IPTCInfo info;
  info.caption = u"New caption";
  info.keywords = {u"new"};
  try {
    WriteIPTC(info, Utf8ToUtf16(path));
  } catch (CWarningExp& e) {
    return e.Message();
  }
  return "";
}

std::string Caption(const std::string& path) { return ExifToolValue(path, "Caption-Abstract"); }

// lstat reports a symbolic link's own mode rather than its target's, which the link test relies
// on. 0 stands for a path that cannot be stat'ed.
unsigned ModeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Caps the bytes the rewrite may write while the object lives and lifts the cap (-1) when it is
// destroyed. A failing expectation inside the scope therefore cannot leave later writes capped.
struct WriteLimit {
  explicit WriteLimit(int64_t bytes) { SetRewriteWriteLimitForTesting(bytes); }
  ~WriteLimit() { SetRewriteWriteLimitForTesting(-1); }
};

}  // namespace

TEST(IptcRewrite, WriteErrorAnywhereLeavesOriginal) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(folder, "a.jpg", IptcDataset(2, 120, "Old caption"));
  const std::string original = ReadFileBytes(path);
  // The new file is longer than the old one: even the old size is not enough.
  for (int64_t limit : {int64_t(0), int64_t(1), int64_t(300), int64_t(original.size())}) {
    {
      // The inner scope lifts the cap before the file is compared and before the final uncapped
      // write, which must succeed. Limits 0, 1, 300 and the old size make the write fail at its
      // start, just after, part way and at the old length.
      WriteLimit full(limit);
      EXPECT_EQ(WriteWarning(path), "Failed to save image\n") << limit;
    }
    EXPECT_EQ(ReadFileBytes(path), original) << limit;
    EXPECT_TRUE(LeftoverTemporaries(folder.Path()).empty()) << limit;
  }
  EXPECT_EQ(WriteWarning(path), "");
  EXPECT_EQ(Caption(path), "New caption");
}

// The same on a real full device, where the system can mount a small tmpfs.
TEST(IptcRewrite, FullDeviceLeavesOriginal) {
  TestFolder folder;
  const std::string mountPoint = folder.File("small");
  ASSERT_EQ(mkdir(mountPoint.c_str(), 0700), 0);
  // Mounting needs privileges the test may not have, so the test skips instead of failing.
  if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here";
  // Detaches the tmpfs whenever the test leaves, including through a failed ASSERT, which returns
  // early.
  struct Unmount {
    std::string at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{mountPoint};

  TestFolder source;
  // The JPEG is built outside the small device and copied onto it, so only the rewrite meets the
  // full device.
  const std::string jpeg = ReadFileBytes(MakeIptcJpeg(source, "a.jpg", IptcDataset(2, 120, "Old caption")));
  const std::string path = mountPoint + "/a.jpg";
  FILE* out = fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(fwrite(jpeg.data(), 1, jpeg.size(), out), jpeg.size());
  ASSERT_EQ(fclose(out), 0);
  // Fill what is left of the device.
  FILE* filler = fopen((mountPoint + "/filler").c_str(), "wb");
  ASSERT_NE(filler, nullptr);
  // Unbuffered, each fwrite reaches the device, so the loop stops at the first short write.
  // Buffered data would instead fail later, in fclose.
  setvbuf(filler, nullptr, _IONBF, 0);
  const std::string block(4096, 'f');
  while (fwrite(block.data(), 1, block.size(), filler) == block.size()) {
  }
  fclose(filler);

  EXPECT_EQ(WriteWarning(path), "Failed to save image\n");
  EXPECT_EQ(ReadFileBytes(path), jpeg);
  EXPECT_TRUE(LeftoverTemporaries(mountPoint).empty());
}

TEST(IptcRewrite, ReadOnlyFileIsRefused) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(folder, "a.jpg", IptcDataset(2, 120, "Old caption"));
  const std::string original = ReadFileBytes(path);
  for (unsigned mode : {0444u, 0077u}) {  // owner-write bit clear, even when others may write
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    EXPECT_EQ(WriteWarning(path), "Failed to move image\n") << std::oct << mode;
    EXPECT_EQ(ReadFileBytes(path), original);
    // The 07777 mask keeps the set-id and sticky bits, so the mode must come back exactly as it
    // was set.
    EXPECT_EQ(ModeOf(path) & 07777, mode);
    EXPECT_TRUE(LeftoverTemporaries(folder.Path()).empty());
  }
}

TEST(IptcRewrite, NonJpegAndMissingFilesAreRefusedUnchanged) {
  TestFolder folder;
  const std::string png = folder.File("picture.png");
  // Makes a real PNG with ImageMagick's convert through the shell.
  ASSERT_EQ(std::system(("convert -size 8x8 xc:red '" + png + "'").c_str()), 0);
  const std::string original = ReadFileBytes(png);
  EXPECT_EQ(WriteWarning(png), "Error with some really weird stuff\n");
  EXPECT_EQ(ReadFileBytes(png), original);
  // A read-only PNG still gets the message about what it is.
  ASSERT_EQ(chmod(png.c_str(), 0444), 0);
  EXPECT_EQ(WriteWarning(png), "Error with some really weird stuff\n");
  EXPECT_EQ(WriteWarning(folder.File("missing.jpg")), "File not found\n");
  // A folder path is reported the same way as a missing file.
  EXPECT_EQ(WriteWarning(folder.Path()), "File not found\n");
  EXPECT_TRUE(LeftoverTemporaries(folder.Path()).empty());
}

TEST(IptcRewrite, LinkedPictureIsRewrittenAtItsTarget) {
  TestFolder pictures, links;
  const std::string target = MakeIptcJpeg(pictures, "a.jpg", IptcDataset(2, 120, "Old caption"));
  const std::string link = links.File("link.jpg");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(WriteWarning(link), "");
  // The link is still a link and still names the same target, while the new caption is in the
  // target.
  EXPECT_TRUE(S_ISLNK(ModeOf(link)));
  char buffer[4096];
  const ssize_t n = readlink(link.c_str(), buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), target);
  EXPECT_EQ(Caption(target), "New caption");
  EXPECT_TRUE(LeftoverTemporaries(pictures.Path()).empty());
  EXPECT_TRUE(LeftoverTemporaries(links.Path()).empty());
}

TEST(IptcRewrite, ModeIsKeptAndHardLinksAreSplit) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(folder, "a.jpg", IptcDataset(2, 120, "Old caption"));
  const std::string other = folder.File("other-name.jpg");
  // The second hard name shares the data. After the rewrite it still reads the old caption, so the
  // file was replaced rather than written in place. Mode 0604 carries over.
  ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  EXPECT_EQ(WriteWarning(path), "");
  EXPECT_EQ(ModeOf(path) & 07777, 0604u);
  EXPECT_EQ(Caption(path), "New caption");
  EXPECT_EQ(Caption(other), "Old caption");
}

// A temporary left by an earlier crash is replaced, never written through.
TEST(IptcRewrite, StaleTemporaryIsNeverWrittenThrough) {
  TestFolder folder;
  const std::string path = MakeIptcJpeg(folder, "a.jpg", IptcDataset(2, 120, "Old caption"));
  const std::string victim = folder.Write("victim.txt", "keep me");
  // The planted temporary name is a symbolic link to victim.txt. The rewrite must not write
  // through it, and it must not leave it behind.
  ASSERT_EQ(symlink(victim.c_str(), (path + ".lumistotemp").c_str()), 0);
  EXPECT_EQ(WriteWarning(path), "");
  EXPECT_EQ(ReadFileBytes(victim), "keep me");
  EXPECT_EQ(Caption(path), "New caption");
  EXPECT_TRUE(LeftoverTemporaries(folder.Path()).empty());
}

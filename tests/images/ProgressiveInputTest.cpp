#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

#include "DecodeHelpers.h"
#include "support/SteppingClock.h"
#include "images/JPEGLoader.h"
#include "images/PNGLoader.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"

namespace {

// How far this process has read into the file: the offset of the descriptor
// that is open on it (-1 when none is).
long ReadOffset(const std::string& path) {
  for (int fd = 3; fd < 1024; ++fd) {
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0 || std::string(target, static_cast<size_t>(length)) != path) continue;
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
    std::string key;
    long offset = -1;
    info >> key >> offset;
    return key == "pos:" ? offset : -1;
  }
  return -1;
}

// Takes the input in with a budget of one millisecond a call; the number of
// calls it took.
int AbsorbInSlices(Loader& loader) {
  int calls = 1;
  while (!loader.AbsorbInput(LoadTicks(), 1)) ++calls;
  return calls;
}

std::string Describe(const JpegFixture& f, int scale) {
  return std::string(f.progressive ? "progressive" : "baseline") + (f.fullChroma ? " 4:4:4" : " 4:2:0") +
         (f.components == 1 ? " grey" : "") + ", scale " + std::to_string(scale);
}

}  // namespace

// A file of several scans is taken in over many short calls, and the rows
// that follow are byte for byte those of a plain decode (libjpeg-turbo's
// djpeg). A baseline file has nothing to take in.
TEST(ProgressiveInput, JpegScansAreTakenInStepsAndGiveThePlainRows) {
  TestFolder folder;
  SteppingClock clock;
  const std::string path = folder.File("p.jpg");
  for (bool progressive : {true, false}) {
    for (bool fullChroma : {false, true}) {
      for (int components : {3, 1}) {
        if (components == 1 && fullChroma) continue;
        JpegFixture fixture(203, 150, components);
        fixture.progressive = progressive;
        fixture.fullChroma = fullChroma;
        WriteJpeg(path, fixture);
        for (int scale : {1, 4}) {
          SCOPED_TRACE(Describe(fixture, scale));
          JPEGLoader loader(Utf8ToUtf16(path), scale, false);
          const int calls = AbsorbInSlices(loader);
          if (progressive) {
            EXPECT_GT(calls, 10);
          } else {
            EXPECT_EQ(calls, 1);
          }
          EXPECT_EQ(loader.GetCurrentRow(), 0);  // taking input in reads no row
          const PnmImage plain = DecodeWithDjpeg(path, scale);
          EXPECT_EQ(loader.GetWidth(), plain.width);
          EXPECT_EQ(loader.GetHeight(), plain.height);
          EXPECT_EQ(ReadAllRows(loader), plain.pixels);
        }
      }
    }
  }
}

// A caller that never asks for the input to be taken in gets the same rows:
// the first row takes in what is left.
TEST(ProgressiveInput, RowsWithoutAbsorbingFirstAreThePlainRows) {
  TestFolder folder;
  const std::string path = folder.File("p.jpg");
  JpegFixture fixture(120, 90, 3);
  fixture.progressive = true;
  WriteJpeg(path, fixture);
  JPEGLoader loader(Utf8ToUtf16(path), 2, false);
  EXPECT_EQ(ReadAllRows(loader), DecodeWithDjpeg(path, 2).pixels);
}

TEST(ProgressiveInput, InterlacedPngPassesAreTakenInStepsAndGiveThePlainRows) {
  TestFolder folder;
  SteppingClock clock;
  const std::string path = folder.File("i.png");
  for (int colorType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_PALETTE}) {
    SCOPED_TRACE(colorType);
    PngFixture fixture(61, 47, colorType);
    fixture.interlaced = true;
    WritePng(path, fixture);
    PNGLoader loader(Utf8ToUtf16(path), 1, false);
    EXPECT_GT(AbsorbInSlices(loader), 47);  // six passes of 47 rows, one row a call
    EXPECT_EQ(loader.GetCurrentRow(), 0);
    EXPECT_EQ(ReadAllRows(loader), ExpectedPngPixels(fixture));
  }
}

// Opening a decoder only to learn a picture's size reads its header and no
// more of it: a progressive or interlaced file is not decoded twice.
TEST(ProgressiveInput, OpeningReadsTheHeaderOnly) {
  TestFolder folder;
  JpegFixture jpeg(1024, 768, 3);
  jpeg.progressive = true;
  jpeg.fullChroma = true;
  const std::string jpegPath = folder.File("p.jpg");
  WriteJpeg(jpegPath, jpeg);
  PngFixture png(1024, 768);
  png.interlaced = true;
  const std::string pngPath = folder.File("i.png");
  WritePng(pngPath, png);
  const long pictureBytes = 60000;
  ASSERT_GT(static_cast<long>(ReadFileBytes(jpegPath).size()), pictureBytes);
  ASSERT_GT(static_cast<long>(ReadFileBytes(pngPath).size()), pictureBytes);

  JPEGLoader jpegLoader(Utf8ToUtf16(jpegPath), 8, false);
  PNGLoader pngLoader(Utf8ToUtf16(pngPath), 1, false);
  // One buffer of the standard input stream at most.
  EXPECT_LE(ReadOffset(jpegPath), 8192);
  EXPECT_LE(ReadOffset(pngPath), 8192);
  EXPECT_EQ(jpegLoader.GetWidth(), 128);
  EXPECT_EQ(pngLoader.GetHeight(), 768);

  EXPECT_TRUE(jpegLoader.AbsorbInput(LoadTicks(), kWholeInputBudget));
  EXPECT_TRUE(pngLoader.AbsorbInput(LoadTicks(), kWholeInputBudget));
  EXPECT_GT(ReadOffset(jpegPath), pictureBytes);
  // The last pass, half of the picture's data, is read row by row later.
  EXPECT_GT(ReadOffset(pngPath), pictureBytes / 2);
}

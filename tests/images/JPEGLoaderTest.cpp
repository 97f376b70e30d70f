#include <gtest/gtest.h>

#include <memory>

#include "DecodeHelpers.h"
#include "images/JPEGLoader.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

std::u16string Wide(const std::string& path) { return std::u16string(path.begin(), path.end()); }

}  // namespace

// Every kind of file, at every scale: the sizes follow ceil(stored / scale) and
// the rows are exactly what libjpeg-turbo's own djpeg makes of the file.
TEST(JPEGLoader, DecodesEveryKindAtEveryScaleLikeDjpeg) {
  TestFolder folder;
  struct Case {
    const char* name;
    JpegFixture fixture;
    bool progressive;
  } cases[] = {
      {"grey.jpg", {37, 21, 1}, false},
      {"rgb.jpg", {37, 21, 3}, false},
      {"progressive.jpg", {37, 21, 3}, true},
      {"grey-progressive.jpg", {29, 40, 1}, true},
  };
  for (Case& c : cases) {
    const std::string path = folder.File(c.name);
    c.fixture.progressive = c.progressive;
    WriteJpeg(path, c.fixture);
    for (int scale : {1, 2, 4, 8}) {
      SCOPED_TRACE(std::string(c.name) + " at 1/" + std::to_string(scale));
      JPEGLoader loader(Wide(path), scale, scale == 8);
      EXPECT_EQ(loader.GetOriginalWidth(), c.fixture.width);
      EXPECT_EQ(loader.GetOriginalHeight(), c.fixture.height);
      EXPECT_EQ(loader.GetWidth(), CeilDiv(c.fixture.width, scale));
      EXPECT_EQ(loader.GetHeight(), CeilDiv(c.fixture.height, scale));
      EXPECT_EQ(loader.GetComponents(), c.fixture.components);
      EXPECT_EQ(loader.GetScale(), scale);
      EXPECT_EQ(loader.IsThumbnail(), scale == 8);
      EXPECT_EQ(loader.GetCurrentRow(), 0);
      EXPECT_EQ(loader.GetFileSize(), static_cast<int>(ReadFileBytes(path).size()));
      const PnmImage reference = DecodeWithDjpeg(path, scale);
      EXPECT_EQ(ReadAllRows(loader), reference.pixels);
      loader.Close();
    }
  }
}

// A photograph's file takes many reads, and marker segments the decoder
// skips may run over several of them: the rows are still djpeg's.
TEST(JPEGLoader, LargeFilesAndSkippedSegmentsDecodeLikeDjpeg) {
  TestFolder folder;
  // Three application segments of 60,000 bytes, lengths included, filled
  // with end-of-picture markers: a skip that stops short inside them finds
  // the picture's end before its frame.
  std::string segments;
  for (int i = 0; i < 3; ++i) {
    segments += "\xFF\xE5\xEA\x60";
    for (int j = 0; j < 59998 / 2; ++j) segments += "\xFF\xD9";
  }
  for (bool progressive : {false, true}) {
    JpegFixture fixture(1600, 1200, 3);
    fixture.progressive = progressive;
    const std::string plain = folder.File(progressive ? "progressive.jpg" : "baseline.jpg");
    WriteJpeg(plain, fixture);
    const std::string bytes = ReadFileBytes(plain);
    ASSERT_GT(bytes.size(), 3u * 64 * 1024);
    const std::string marked = folder.Write(std::string("marked-") + (progressive ? "progressive" : "baseline") + ".jpg",
                                            bytes.substr(0, 2) + segments + bytes.substr(2));
    for (const std::string& path : {plain, marked}) {
      for (int scale : {1, 8}) {
        SCOPED_TRACE(path + " at 1/" + std::to_string(scale));
        JPEGLoader loader(Wide(path), scale, false);
        EXPECT_EQ(ReadAllRows(loader), DecodeWithDjpeg(path, scale).pixels);
      }
    }
  }
}

TEST(JPEGLoader, ScaledSizesRoundUp) {
  TestFolder folder;
  struct Case {
    int width, height, scale, decodedWidth, decodedHeight;
  } cases[] = {
      {5, 3, 2, 3, 2}, {7, 7, 8, 1, 1}, {1001, 751, 8, 126, 94}, {3000, 2000, 8, 375, 250}, {9, 9, 1, 9, 9},
  };
  for (const Case& c : cases) {
    const std::string path = folder.File("p.jpg");
    WriteJpeg(path, {c.width, c.height, 1});
    JPEGLoader loader(Wide(path), c.scale, false);
    EXPECT_EQ(loader.GetWidth(), c.decodedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(loader.GetHeight(), c.decodedHeight) << c.width << "x" << c.height;
    EXPECT_EQ(loader.GetOriginalWidth(), c.width);
    EXPECT_EQ(loader.GetOriginalHeight(), c.height);
  }
}

// CMYK and YCCK files deliver the four bytes as libjpeg gives them, inverted
// as Adobe writes them; YCCK comes back as CMYK.
TEST(JPEGLoader, FourComponentFilesDeliverCmyk) {
  TestFolder folder;
  const std::vector<unsigned char> cmyk = {200, 100, 50, 180};
  for (bool ycck : {false, true}) {
    const std::string path = folder.File(ycck ? "ycck.jpg" : "cmyk.jpg");
    JpegFixture fixture(24, 16, 4);
    fixture.ycck = ycck;
    fixture.quality = 100;
    fixture.color = cmyk;
    WriteJpeg(path, fixture);
    for (int scale : {1, 8}) {
      JPEGLoader loader(Wide(path), scale, false);
      ASSERT_EQ(loader.GetComponents(), 4);
      const std::vector<unsigned char> pixels = ReadAllRows(loader);
      ASSERT_EQ(pixels.size(), static_cast<size_t>(loader.GetWidth() * loader.GetHeight() * 4));
      for (size_t i = 0; i < pixels.size(); ++i) {
        EXPECT_NEAR(pixels[i], cmyk[i % 4], 2) << (ycck ? "YCCK" : "CMYK") << " byte " << i;
      }
    }
  }
}

// Damage that libjpeg survives costs nothing: a file cut off in the middle
// still delivers every row, filled in by libjpeg.
TEST(JPEGLoader, TruncatedFilesDeliverEveryRow) {
  TestFolder folder;
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    const std::string whole = folder.File("whole.jpg");
    JpegFixture fixture(256, 192, 3);
    fixture.progressive = progressive;
    WriteJpeg(whole, fixture);
    const std::string bytes = ReadFileBytes(whole);
    // Cut halfway through the picture's data, after the header.
    const size_t scan = bytes.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    const std::string path = folder.Write("cut.jpg", bytes.substr(0, (scan + bytes.size()) / 2));
    JPEGLoader loader(Wide(path), 1, false);
    std::vector<unsigned char> row(256 * 3);
    for (int y = 0; y < 192; ++y) EXPECT_TRUE(loader.ReadRow(row.data())) << "row " << y;
    EXPECT_EQ(loader.GetCurrentRow(), 192);
  }
}

TEST(JPEGLoader, RowCountingAndClosing) {
  TestFolder folder;
  const std::string path = folder.File("p.jpg");
  WriteJpeg(path, {8, 2, 3});
  JPEGLoader loader(Wide(path), 1, false);
  std::vector<unsigned char> row(8 * 3);
  EXPECT_TRUE(loader.ReadRow(row.data()));
  EXPECT_TRUE(loader.ReadRow(row.data()));
  // Past the last row nothing comes, but the call still counts.
  EXPECT_FALSE(loader.ReadRow(row.data()));
  EXPECT_EQ(loader.GetCurrentRow(), 3);
  loader.Close();
  // After Close nothing comes and nothing is counted.
  EXPECT_FALSE(loader.ReadRow(row.data()));
  EXPECT_EQ(loader.GetCurrentRow(), 3);
}

// A size probe destroys the decoder at once, others after some rows; either
// way the file is closed and nothing is raised.
TEST(JPEGLoader, DestructionWithoutCloseReleasesTheFile) {
  TestFolder folder;
  const std::string path = folder.File("p.jpg");
  JpegFixture fixture(40, 40, 3);
  fixture.progressive = true;
  WriteJpeg(path, fixture);
  const int before = OpenFileCount();
  for (int rows : {0, 5}) {
    auto loader = std::make_unique<JPEGLoader>(Wide(path), 2, true);
    EXPECT_EQ(OpenFileCount(), before + 1);
    std::vector<unsigned char> row(static_cast<size_t>(loader->GetWidth() * 3));
    for (int i = 0; i < rows; ++i) ASSERT_TRUE(loader->ReadRow(row.data()));
    EXPECT_NO_THROW(loader.reset());
    EXPECT_EQ(OpenFileCount(), before);
  }
}

// A two-component file has no colour space libjpeg knows; its rows would
// come with two samples a pixel, which no caller can lay out. It fails at
// once, and the file is closed again.
TEST(JPEGLoader, RefusesFilesOfNoKnownColourSpace) {
  TestFolder folder;
  for (bool progressive : {false, true}) {
    const std::string path = folder.File("odd.jpg");
    JpegFixture fixture(8, 8, 2);
    fixture.progressive = progressive;
    WriteJpeg(path, fixture);
    const int before = OpenFileCount();
    std::string message = "no failure";
    try {
      JPEGLoader loader(Wide(path), 1, false);
    } catch (const CWarningExp& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, "JPEGLoader fails (header)") << (progressive ? "progressive" : "baseline");
    EXPECT_EQ(OpenFileCount(), before);
  }
}

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <memory>

#include "DecodeHelpers.h"
#include "images/PNGLoader.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

std::string Describe(const PngFixture& f) {
  return "type " + std::to_string(f.colorType) + ", " + std::to_string(f.bitDepth) + " bits" +
         (f.transparency ? ", tRNS" : "") + (f.interlaced ? ", interlaced" : "") + ", " +
         std::to_string(f.width) + "x" + std::to_string(f.height);
}

std::string ConstructionFailure(const std::string& path) {
  try {
    PNGLoader loader(Utf8ToUtf16(path), 1, false);
  } catch (const CWarningExp& e) {
    return e.Message();
  }
  return "no failure";
}

}  // namespace

// Every colour type and bit depth PNG allows, with and without tRNS, plain and
// interlaced, becomes 8-bit grey or RGB rows without alpha, at full size
// whatever scale was asked for.
TEST(PNGLoader, DecodesEveryColourTypeAndBitDepth) {
  TestFolder folder;
  struct Kind {
    int colorType;
    std::vector<int> depths;
    bool canHaveTransparency;
  } kinds[] = {
      {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}, true},
      {PNG_COLOR_TYPE_RGB, {8, 16}, true},
      {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}, true},
      {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}, false},
      {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}, false},
  };
  const std::pair<int, int> sizes[] = {{13, 11}, {1, 1}, {3, 2}};
  const std::string path = folder.File("p.png");
  for (const Kind& kind : kinds) {
    for (int depth : kind.depths) {
      for (bool transparency : {false, true}) {
        if (transparency && !kind.canHaveTransparency) continue;
        for (bool interlaced : {false, true}) {
          for (const auto& size : sizes) {
            PngFixture fixture(size.first, size.second, kind.colorType, depth);
            fixture.interlaced = interlaced;
            fixture.transparency = transparency;
            SCOPED_TRACE(Describe(fixture));
            WritePng(path, fixture);
            PNGLoader loader(Utf8ToUtf16(path), 8, false);
            EXPECT_EQ(loader.GetScale(), 1);
            EXPECT_EQ(loader.GetWidth(), fixture.width);
            EXPECT_EQ(loader.GetHeight(), fixture.height);
            EXPECT_EQ(loader.GetOriginalWidth(), fixture.width);
            EXPECT_EQ(loader.GetOriginalHeight(), fixture.height);
            EXPECT_EQ(loader.GetComponents(), ExpectedPngComponents(fixture));
            EXPECT_EQ(loader.GetFileSize(), static_cast<int>(ReadFileBytes(path).size()));
            EXPECT_EQ(ReadAllRows(loader), ExpectedPngPixels(fixture));
          }
        }
      }
    }
  }
}

TEST(PNGLoader, ReportsFullSizeWhateverTheScale) {
  TestFolder folder;
  const std::string path = folder.File("big.png");
  WritePng(path, PngFixture(1600, 1200, PNG_COLOR_TYPE_GRAY, 1));
  std::unique_ptr<Loader> loader = CreateLoader(Utf8ToUtf16(path), 8, true);
  EXPECT_EQ(loader->GetWidth(), 1600);
  EXPECT_EQ(loader->GetHeight(), 1200);
  EXPECT_EQ(loader->GetOriginalWidth(), 1600);
  EXPECT_EQ(loader->GetOriginalHeight(), 1200);
  EXPECT_EQ(loader->GetScale(), 1);
  EXPECT_TRUE(loader->IsThumbnail());
}

// Each row copied out of an interlaced file is exactly width × components
// bytes: nothing is written past the caller's buffer.
TEST(PNGLoader, InterlacedRowsFillTheBufferExactly) {
  TestFolder folder;
  const std::string path = folder.File("i.png");
  PngFixture fixture(9, 5, PNG_COLOR_TYPE_RGB_ALPHA, 16);
  fixture.interlaced = true;
  WritePng(path, fixture);
  PNGLoader loader(Utf8ToUtf16(path), 1, false);
  const std::vector<unsigned char> expected = ExpectedPngPixels(fixture);
  std::vector<unsigned char> buffer(9 * 3 + 1, 0xAB);
  for (int y = 0; y < 5; ++y) {
    ASSERT_TRUE(loader.ReadRow(buffer.data()));
    EXPECT_EQ(std::vector<unsigned char>(buffer.begin(), buffer.end() - 1),
              std::vector<unsigned char>(expected.begin() + y * 27, expected.begin() + (y + 1) * 27));
    EXPECT_EQ(buffer.back(), 0xAB);
  }
  EXPECT_EQ(loader.GetCurrentRow(), 5);
  EXPECT_FALSE(loader.ReadRow(buffer.data()));
}

// Damaged image data ends the rows quietly. In a plain file the rows before
// the damage come; in an interlaced file the damage is met in the early
// passes, which are read before any row, so none comes, whether the passes
// are taken in by AbsorbInput or by the first ReadRow.
TEST(PNGLoader, DamagedImageData) {
  TestFolder folder;
  struct Case {
    bool interlaced;
    bool absorbFirst;
  } cases[] = {{false, false}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.interlaced ? "interlaced" : "plain") + (c.absorbFirst ? ", absorbed" : ""));
    const std::string whole = folder.File("whole.png");
    PngFixture fixture(256, 256);
    fixture.interlaced = c.interlaced;
    WritePng(whole, fixture);
    const std::string bytes = ReadFileBytes(whole);
    const std::string path = folder.Write("cut.png", bytes.substr(0, bytes.size() / 2));
    const int before = OpenFileCount();
    PNGLoader loader(Utf8ToUtf16(path), 1, false);
    if (c.absorbFirst) {
      EXPECT_TRUE(loader.AbsorbInput(0, kWholeInputBudget));
    }
    std::vector<unsigned char> row(256 * 3);
    int rows = 0;
    while (rows < 256 && loader.ReadRow(row.data())) ++rows;
    if (c.interlaced) {
      EXPECT_EQ(rows, 0);
    } else {
      EXPECT_GT(rows, 0);
    }
    EXPECT_LT(rows, 256);
    EXPECT_EQ(OpenFileCount(), before);  // released at the error
    EXPECT_FALSE(loader.ReadRow(row.data()));
  }
}

TEST(PNGLoader, DamagedHeaderChunk) {
  TestFolder folder;
  const std::string whole = folder.File("whole.png");
  WritePng(whole, PngFixture(8, 8));
  std::string bytes = ReadFileBytes(whole);
  bytes[20] = static_cast<char>(bytes[20] ^ 0x40);  // inside IHDR: its CRC no longer matches
  EXPECT_EQ(ConstructionFailure(folder.Write("bad.png", bytes)), "PNGLoader fails (epic)");
}

// A header claiming an interlaced picture of a million by a million pixels
// fails like a damaged file instead of asking for terabytes.
TEST(PNGLoader, RefusesAnInterlacedPictureTooLargeToHold) {
  TestFolder folder;
  const std::string path = folder.File("huge.png");
  PngFixture fixture(1000000, 1, PNG_COLOR_TYPE_GRAY, 1);
  fixture.interlaced = true;
  WritePng(path, fixture);
  std::string bytes = ReadFileBytes(path);
  // Patch the height in IHDR to 1000000 and fix the chunk's CRC.
  const unsigned char height[4] = {0x00, 0x0F, 0x42, 0x40};
  for (int i = 0; i < 4; ++i) bytes[20 + i] = static_cast<char>(height[i]);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17);
  for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 255);
  EXPECT_EQ(ConstructionFailure(folder.Write("huge.png", bytes)), "PNGLoader fails (epic)");
}

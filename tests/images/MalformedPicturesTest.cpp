#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "DecodeHelpers.h"
#include "ImageLoadingFixture.h"
#include "images/Loader.h"
#include "images/TextureTile.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

std::string JpegBytes(const TestFolder& folder) {
  WriteJpeg(folder.File("source.jpg"), {32, 32, 3});
  return ReadFileBytes(folder.File("source.jpg"));
}

std::string PngBytes(const TestFolder& folder) {
  WritePng(folder.File("source.png"), PngFixture(32, 32));
  return ReadFileBytes(folder.File("source.png"));
}

// The signature and header of a real file, then a chunk of the given type
// that claims almost 1 GiB and holds 16 bytes: 57 bytes in all.
std::string HugeChunkPng(const std::string& png, const char* type) {
  const unsigned char length[4] = {0x3F, 0xFF, 0xFF, 0xF0};
  return png.substr(0, 33) + std::string(reinterpret_cast<const char*>(length), 4) + type +
         std::string("Comment\0abcdefgh", 16);
}

const char* const kUnusedPngChunks[] = {"tEXt", "zTXt", "iTXt", "pCAL", "sCAL", "sPLT", "eXIf"};

// A "VmRSS" or "VmHWM" line of the process's status, in kilobytes.
long StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  long kilobytes = 0;
  while (status >> word) {
    if (word == key + ":" && status >> kilobytes) return kilobytes;
  }
  return 0;
}

struct MemoryRise {
  long resident = 0;  // kilobytes
  long reserved = 0;  // kilobytes of address space
};

// How far the process's memory rose, at its highest, above what it was before
// `work`. The kernel's resident high-water mark is reset first; where it
// cannot be, and for the address space, only a rise above the earlier peak
// shows.
MemoryRise PeakRise(const std::function<void()>& work) {
  const bool reset = static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5");
  const long resident = StatusKilobytes(reset ? "VmRSS" : "VmHWM");
  const long reserved = StatusKilobytes("VmPeak");
  work();
  return {std::max(StatusKilobytes("VmHWM") - resident, 0L), std::max(StatusKilobytes("VmPeak") - reserved, 0L)};
}

std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
  return bytes;
}

}  // namespace

// Whatever a file holds, it fails that one picture with its decoder's
// message, never the process, and the decoder leaves no file open behind.
TEST(MalformedPictures, FailThePictureWithTheDecodersMessage) {
  TestFolder folder;
  const std::string jpeg = JpegBytes(folder);
  const std::string png = PngBytes(folder);
  struct Case {
    const char* name;
    std::function<void(const std::string& name)> make;  // makes the file in the folder
    const char* message;
  } cases[] = {
      {"zero.jpg", [&](const std::string& n) { folder.Write(n, ""); }, "JPEGLoader fails (error_exit)"},
      {"zero.png", [&](const std::string& n) { folder.Write(n, ""); }, "PNGLoader fails (header)"},
      {"garbage.jpg", [&](const std::string& n) { folder.Write(n, Garbage()); }, "JPEGLoader fails (error_exit)"},
      {"garbage.png", [&](const std::string& n) { folder.Write(n, Garbage()); }, "PNGLoader fails (header)"},
      {"png-named.jpg", [&](const std::string& n) { folder.Write(n, png); }, "JPEGLoader fails (error_exit)"},
      {"jpeg-named.png", [&](const std::string& n) { folder.Write(n, jpeg); }, "PNGLoader fails (header)"},
      {"header-cut.jpg", [&](const std::string& n) { folder.Write(n, jpeg.substr(0, 100)); },
       "JPEGLoader fails (error_exit)"},
      {"signature-cut.png", [&](const std::string& n) { folder.Write(n, png.substr(0, 5)); },
       "PNGLoader fails (header)"},
      {"huge-text.png", [&](const std::string& n) { folder.Write(n, HugeChunkPng(png, "tEXt")); },
       "PNGLoader fails (epic)"},
      {"huge-palette.png", [&](const std::string& n) { folder.Write(n, HugeChunkPng(png, "sPLT")); },
       "PNGLoader fails (epic)"},
      {"header-cut.png", [&](const std::string& n) { folder.Write(n, png.substr(0, 20)); },
       "PNGLoader fails (epic)"},
      {"missing.jpg", [](const std::string&) {}, "JPEGLoader fails"},
      {"missing.png", [](const std::string&) {}, "PNGLoader fails"},
      {"fifo.jpg", [&](const std::string& n) { mkfifo(folder.File(n).c_str(), 0644); }, "JPEGLoader fails"},
      {"fifo.png", [&](const std::string& n) { mkfifo(folder.File(n).c_str(), 0644); }, "PNGLoader fails"},
      {"folder.jpg", [&](const std::string& n) { mkdir(folder.File(n).c_str(), 0755); }, "JPEGLoader fails"},
      {"folder.png", [&](const std::string& n) { mkdir(folder.File(n).c_str(), 0755); }, "PNGLoader fails"},
  };
  for (const Case& c : cases) {
    const std::string path = folder.File(c.name);
    c.make(c.name);
    const int before = OpenFileCount();
    std::string message = "no failure";
    try {
      CreateLoader(Utf8ToUtf16(path), 1, false);
    } catch (const CWarningExp& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(OpenFileCount(), before) << c.name;
  }
}

// The decoder shows none of these chunks, so what one claims to hold is
// never allocated: a short file costs no more than its bytes.
TEST(MalformedPictures, ChunkClaimingAGigabyteTakesNoMemory) {
  TestFolder folder;
  const std::string png = PngBytes(folder);
  const MemoryRise rise = PeakRise([&] {
    for (const char* type : kUnusedPngChunks) {
      const std::string path = folder.Write(std::string("huge-") + type + ".png", HugeChunkPng(png, type));
      EXPECT_THROW(CreateLoader(Utf8ToUtf16(path), 1, false), CWarningExp) << type;
    }
  });
  EXPECT_LT(rise.resident, 64 * 1024);
  // Some chunks would be allocated without being cleared: not even reserved.
  EXPECT_LT(rise.reserved, 64 * 1024);
}

// Pictures whose header claims far more than the file holds, loaded as the
// canvas loads them, in a thumbnail box and at full size, with small and
// large textures: memory follows the rows the file really has, not the size
// it claims, and the load ends quietly where the rows end, with no band to
// show.
class HeaderClaimsTest : public ImageLoadingTest {};

TEST_F(HeaderClaimsTest, MemoryFollowsTheRowsTheFileHolds) {
  const struct Case {
    const char* name;
    int width, height;
    bool interlaced;
    int rows;
  } cases[] = {
      // Adam7 keeps the early passes of the whole picture: 972 MB claimed.
      {"interlaced-18000.png", 18000, 18000, true, 2},
      // Bands of the texture size over 100000 columns: up to 780 MB of strips.
      {"plain-100000.png", 100000, 100000, false, 3},
  };
  for (const Case& c : cases) {
    WritePngClaimingSize(folder.File(c.name), c.width, c.height, c.interlaced, c.rows);
    ASSERT_LT(ReadFileBytes(folder.File(c.name)).size(), 1000u) << c.name;
    for (int textureSize : {256, 2048}) {
      for (bool thumbnail : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + ", textures of " + std::to_string(textureSize) +
                     (thumbnail ? ", thumbnail" : ", full size"));
        g_runtime.EffectiveMaxTextureSize = textureSize;
        std::unique_ptr<Image> image = Show(folder.WideFile(c.name));
        const int box = thumbnail ? g_runtime.ThumbSize : c.width;
        const MemoryRise rise = PeakRise([&] {
          image->LoadImageData(box, box, thumbnail);
          EXPECT_EQ(image->loadedWidth, c.width);
          EXPECT_EQ(image->loadedHeight, c.height);
          while (image->LoadStep()) {
          }
        });
        EXPECT_LT(rise.resident, 64 * 1024);
        EXPECT_FALSE(image->loading);
        for (const std::unique_ptr<TextureTile>& tile : image->tiles) EXPECT_NE(tile->kind, TileImage);
      }
    }
  }
}

// A wide path that is not valid UTF-16 cannot name a file; converting it
// would cut it short and open some other file.
TEST(MalformedPictures, IllFormedWidePathsOpenNothing) {
  TestFolder folder;
  WriteJpeg(folder.File("a"), {4, 4, 3});
  std::u16string path = Utf8ToUtf16(folder.File("a"));
  path += u'\xD800';
  EXPECT_THROW(CreateLoader(path + u".jpg", 1, false), CWarningExp);
  std::u16string withNul = Utf8ToUtf16(folder.File("a"));
  withNul += u'\0';
  EXPECT_THROW(CreateLoader(withNul + u".jpg", 1, false), CWarningExp);
}

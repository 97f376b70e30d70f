#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "DecodeHelpers.h"
#include "ImageLoadingFixture.h"
#include "support/SteppingClock.h"
#include "images/CmykToRgb.h"
#include "images/JPEGLoader.h"
#include "images/Loader.h"
#include "images/TextureTile.h"
#include "images/ThumbCache.h"
#include "platform/FileSystem.h"
#include "runtime/RuntimeValues.h"
#include "support/GlWindow.h"
#include "support/PictureFixtures.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

struct Rect {
  float x, y, width, height;
  int textureWidth, textureHeight, level;
  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height && textureWidth == o.textureWidth &&
           textureHeight == o.textureHeight && level == o.level;
  }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << " tex " << r.textureWidth << "x"
             << r.textureHeight << " level " << r.level << ")";
}

std::vector<Rect> ImageTiles(const Image& image) {
  std::vector<Rect> rects;
  for (const std::unique_ptr<TextureTile>& t : image.tiles) {
    if (t->kind == TileImage)
      rects.push_back({t->x, t->y, t->width, t->height, t->textureWidth, t->textureHeight, t->level});
  }
  return rects;
}

void LoadAll(Image& image) {
  while (image.LoadStep()) {
  }
}

struct FileIdentity {
  ino_t inode = 0;
  time_t modified = 0;
};

FileIdentity Identify(const std::string& path) {
  struct stat s {};
  if (stat(path.c_str(), &s) != 0) return {};
  return {s.st_ino, s.st_mtime};
}

}  // namespace

// A 4000×3000 picture in a 100×100 box with textures of at most 256: an
// eighth decodes to 500×375 in two bands of two strips. Shown again in a
// 1000×800 box it loads at a half, and each coarse tile goes once the finer
// rows cover it.
TEST_F(ImageLoadingTest, ABigPictureFirstInASmallBoxThenInALargeOne) {
  std::unique_ptr<Image> image = Show(Picture("big.jpg", JpegFixture(4000, 3000, 3)));
  image->LoadImageData(100, 100, false);
  EXPECT_EQ(image->level, 8);
  EXPECT_EQ(image->loadedWidth, 500);
  EXPECT_EQ(image->loadedHeight, 375);
  EXPECT_EQ(image->band->bandHeight, 256);
  ASSERT_EQ(image->band->stripCount, 2);
  EXPECT_EQ(image->band->stripWidths[0], 256);
  EXPECT_EQ(image->band->stripWidths[1], 256);
  LoadAll(*image);
  EXPECT_EQ(ImageTiles(*image), (std::vector<Rect>{{0, 0, 256, 256, 256, 256, 8},
                                                   {256, 0, 244, 256, 256, 256, 8},
                                                   {0, 256, 256, 119, 256, 128, 8},
                                                   {256, 256, 244, 119, 256, 128, 8}}));

  image->LoadImageData(1000, 800, false);
  EXPECT_EQ(image->level, 2);
  EXPECT_EQ(image->loadedWidth, 2000);
  EXPECT_EQ(image->loadedHeight, 1500);
  EXPECT_EQ(image->band->bandHeight, 256);
  EXPECT_EQ(image->band->stripCount, 8);
  // The coarse tiles, four times larger in the new level's pixels.
  EXPECT_EQ(ImageTiles(*image), (std::vector<Rect>{{0, 0, 1024, 1024, 1024, 1024, 8},
                                                   {1024, 0, 976, 1024, 1024, 1024, 8},
                                                   {0, 1024, 1024, 476, 1024, 512, 8},
                                                   {1024, 1024, 976, 476, 1024, 512, 8}}));
  // A step reads a few rows more than a band, so each band's refinement is
  // seen right after it.
  SteppingClock clock;
  g_runtime.Responsivity = 300;
  int goneAfter = -1;
  while (image->LoadStep()) {
    const int rows = image->loader->GetCurrentRow();
    const std::vector<Rect> tiles = ImageTiles(*image);
    const bool firstRowStays = tiles[0].level == 8 && tiles[0].y == 0;
    if (rows < 1024) {
      EXPECT_TRUE(firstRowStays) << rows;
    }
    if (!firstRowStays && goneAfter < 0) goneAfter = rows;
  }
  EXPECT_GE(goneAfter, 1024);
  EXPECT_LT(goneAfter, 1280);
  // Complete: eight strips by six bands, the last one 220 rows high. Only
  // coarse tiles under the last band may stay: when the budget runs out right
  // after that band's tiles, no step refines any more.
  std::vector<Rect> fine;
  for (const Rect& tile : ImageTiles(*image)) {
    if (tile.level == 2) {
      fine.push_back(tile);
    } else {
      EXPECT_EQ(tile.y, 1024) << tile;
    }
  }
  ASSERT_EQ(fine.size(), 48u);
  EXPECT_EQ(fine.back(), (Rect{1792, 1280, 208, 220, 256, 256, 2}));
  EXPECT_FALSE(image->loading);
}

// The scale is the coarsest whose shifted size still covers the box, and a
// thumbnail load from the picture file writes an entry of exactly the
// decoded size and components. A PNG is never reduced.
TEST_F(ImageLoadingTest, ThumbnailScaleAndCacheEntrySize) {
  struct Case {
    std::string name;
    int width, height, components;
    int level, loadedWidth, loadedHeight;
  } cases[] = {
      {"a.jpg", 1001, 751, 3, 4, 251, 188},  // 1001 >> 3 = 125, 751 >> 3 = 93 < 100
      {"b.jpg", 150, 120, 3, 1, 150, 120},
      {"grey.jpg", 1001, 751, 1, 4, 251, 188},
      {"c.png", 1001, 751, 3, 1, 1001, 751},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.name.find(".png") != std::string::npos) {
      WritePng(folder.File(c.name), PngFixture(c.width, c.height));
    } else {
      WriteJpeg(folder.File(c.name), JpegFixture(c.width, c.height, c.components));
    }
    std::unique_ptr<Image> image = Show(folder.WideFile(c.name));
    image->LoadImageData(100, 100, true);
    EXPECT_EQ(image->level, c.level);
    EXPECT_EQ(image->loadedWidth, c.loadedWidth);
    EXPECT_EQ(image->loadedHeight, c.loadedHeight);
    EXPECT_EQ(image->originalWidth, c.width);
    LoadAll(*image);
    JPEGLoader entry(Image::ThumbCachePath(image->GetId()), 1, true);
    EXPECT_EQ(entry.GetWidth(), c.loadedWidth);
    EXPECT_EQ(entry.GetHeight(), c.loadedHeight);
    EXPECT_EQ(entry.GetComponents(), c.components);
    // The size is stored with the colour once the load ends.
    int width = 0, height = 0;
    EXPECT_TRUE(db.LoadSize(*image, width, height));
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
}

// The next thumbnail load reads the entry whole in its one call and writes
// nothing: the entry is the same file, only its time is renewed.
TEST_F(ImageLoadingTest, ASecondThumbnailLoadReadsTheEntryWhole) {
  const std::u16string path = Picture("a.jpg", JpegFixture(1001, 751, 3));
  std::string entry;
  {
    std::unique_ptr<Image> first = Show(path);
    first->LoadImageData(100, 100, true);
    EXPECT_FALSE(first->fromCache);
    LoadAll(*first);
    entry = EntryOf(*first);
  }
  ASSERT_TRUE(SetModifiedTime(entry, 1000000));
  const FileIdentity before = Identify(entry);

  std::unique_ptr<Image> second = Show(path);
  second->LoadImageData(100, 100, true);
  EXPECT_TRUE(second->fromCache);
  EXPECT_FALSE(second->loading);
  EXPECT_EQ(second->level, 99);
  EXPECT_EQ(second->loadedWidth, 251);
  EXPECT_EQ(second->originalWidth, 1001);  // from the library, not the entry
  EXPECT_FALSE(second->LoadStep());
  const std::vector<Rect> tiles = ImageTiles(*second);
  EXPECT_EQ(tiles, (std::vector<Rect>{{0, 0, 251, 188, 256, 256, 1}}));

  const FileIdentity after = Identify(entry);
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_GT(after.modified, before.modified);
  EXPECT_EQ(CacheFolder(), std::vector<std::string>{Utf16ToUtf8(ThumbCacheEntryName(second->GetId()))});
}

// A picture made before its copy stored the size and colour of their content
// loads from the copy's entry and leaves that colour as it is: the entry's
// rows sample nothing, and no empty signature is stored over it.
TEST_F(ImageLoadingTest, AnEntryLoadKeepsTheColourItsCopyStored) {
  const std::u16string path = Picture("a.jpg", JpegFixture(1001, 751, 3));
  const std::string copy = folder.Write("copy.jpg", ReadFileBytes(Utf16ToUtf8(path)));
  std::unique_ptr<Image> first = Show(path);
  std::unique_ptr<Image> second = Show(Utf8ToUtf16(copy));
  ASSERT_EQ(first->GetId(), second->GetId());
  ASSERT_FALSE(second->colorStored);
  first->LoadImageData(100, 100, true);
  LoadAll(*first);
  auto storedColour = [&] {
    return std::string(db.QueryTable("select color from file where rowid=%d", first->GetId()).Cell(0, 0));
  };
  const std::string colour = storedColour();
  ASSERT_NE(colour.rfind("AAAAAAAAAAA", 0), 0u) << colour;

  second->LoadImageData(100, 100, true);
  EXPECT_TRUE(second->fromCache);
  EXPECT_TRUE(second->colorStored);
  EXPECT_EQ(storedColour(), colour);
  EXPECT_STREQ(second->color.signature, first->color.signature);
}

// A damaged entry met by the size probe is deleted, the picture is probed
// and decoded from its file, and a sound entry is written in its place.
TEST_F(ImageLoadingTest, ABadEntryFoundByTheProbeIsReplaced) {
  const std::u16string path = Picture("a.jpg", JpegFixture(1001, 751, 3));
  std::unique_ptr<Image> image = Show(path);
  const std::string entry = EntryOf(*image);
  folder.Write("cache/" + Utf16ToUtf8(ThumbCacheEntryName(image->GetId())), "not a JPEG");
  image->LoadImageData(100, 100, true);
  EXPECT_FALSE(image->fromCache);
  EXPECT_FALSE(image->invalid);
  EXPECT_EQ(image->level, 4);
  LoadAll(*image);
  EXPECT_EQ(ImageTiles(*image).size(), 1u);
  JPEGLoader written(Utf8ToUtf16(entry), 1, true);
  EXPECT_EQ(written.GetWidth(), 251);
}

// An entry that goes bad after the probe read it is met when it is opened
// for its rows: it is deleted and the picture file decoded whole at once.
TEST_F(ImageLoadingTest, ABadEntryMetWhenOpenedIsDeletedAndTheFileDecodedWhole) {
  const std::u16string path = Picture("a.jpg", JpegFixture(1001, 751, 3));
  std::unique_ptr<Image> image = Show(path);
  image->LoadImageData(100, 100, true);
  LoadAll(*image);
  image = Show(path);
  image->LoadImageData(100, 100, true);
  ASSERT_TRUE(image->fromCache);
  const std::string entry = EntryOf(*image);
  folder.Write("cache/" + Utf16ToUtf8(ThumbCacheEntryName(image->GetId())), "not a JPEG");
  image->LoadImageData(100, 100, true);
  EXPECT_FALSE(image->fromCache);
  EXPECT_FALSE(image->loading);
  EXPECT_EQ(image->level, 99);
  EXPECT_EQ(image->loadedWidth, 251);
  EXPECT_EQ(ImageTiles(*image).size(), 2u);  // the entry's tile and the file's
  EXPECT_TRUE(CacheFolder().empty());
}

// CMYK and YCCK pictures (stored inverted, as Adobe writes them) show in their
// own colours, and their entries are RGB.
TEST_F(ImageLoadingTest, FourComponentPicturesShowTheirColours) {
  const unsigned char cmyk[4] = {200, 100, 50, 128};
  unsigned char rgb[3];
  CmykRowToRgb(cmyk, rgb, 1);
  for (bool ycck : {false, true}) {
    SCOPED_TRACE(ycck ? "YCCK" : "CMYK");
    JpegFixture fixture(64, 48, 4);
    fixture.ycck = ycck;
    fixture.color.assign(cmyk, cmyk + 4);
    const std::u16string path = Picture(ycck ? "ycck.jpg" : "cmyk.jpg", fixture);
    std::unique_ptr<Image> image = Show(path);
    image->LoadImageData(100, 100, false);
    LoadAll(*image);
    ASSERT_EQ(ImageTiles(*image).size(), 1u);
    const std::vector<uint8_t> texels = ReadTexture(image->tiles.back()->texture, 0, GL_RGB);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(texels[static_cast<size_t>(c)], rgb[c], 3) << c;
    EXPECT_NEAR(static_cast<double>(image->color.red), rgb[0], 3);

    image = Show(path);
    image->LoadImageData(100, 100, true);
    LoadAll(*image);
    JPEGLoader entry(Image::ThumbCachePath(image->GetId()), 1, true);
    EXPECT_EQ(entry.GetComponents(), 3);
    std::vector<unsigned char> row(64 * 3);
    ASSERT_TRUE(entry.ReadRow(row.data()));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(row[static_cast<size_t>(c)], rgb[c], 3) << c;
  }
}

// Strip buffers are made without clearing, and textures are powers of two:
// what a texture holds beyond the picture (the last strip's spare columns, the
// rows below a short band) is black, never what the memory held before, and
// the picture's own texels are its rows. The C library fills new memory
// with a non-zero byte meanwhile, so that uncleared buffers would show.
TEST_F(ImageLoadingTest, TexturesHoldBlackBeyondThePicture) {
  PngFixture fixture(300, 60);  // strips of 256 and 64 (44 used), one band of 64 rows
  WritePng(folder.File("p.png"), fixture);
  const std::vector<unsigned char> rows = ExpectedPngPixels(fixture);
  std::unique_ptr<Image> image = Show(folder.WideFile("p.png"));
  mallopt(M_PERTURB, 0x5A);
  image->LoadImageData(300, 60, false);
  LoadAll(*image);
  mallopt(M_PERTURB, 0);
  ASSERT_EQ(ImageTiles(*image).size(), 2u);
  for (const std::unique_ptr<TextureTile>& tile : image->tiles) {
    if (tile->kind != TileImage) continue;
    SCOPED_TRACE("tile at x " + std::to_string(static_cast<int>(tile->x)));
    ASSERT_EQ(tile->textureHeight, 64);
    const std::vector<uint8_t> texels = ReadTexture(tile->texture, 0, GL_RGB);
    int wrong = 0;
    for (int y = 0; y < tile->textureHeight; ++y) {
      for (int x = 0; x < tile->textureWidth; ++x) {
        const int column = static_cast<int>(tile->x) + x;
        for (int c = 0; c < 3; ++c) {
          const uint8_t expected = y < 60 && column < 300 ? rows[static_cast<size_t>((y * 300 + column) * 3 + c)] : 0;
          if (texels[static_cast<size_t>((y * tile->textureWidth + x) * 3 + c)] != expected) ++wrong;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A fatal error in a later scan of a progressive picture is met while its
// input is taken in, in a loading step: the load ends there with what it has
// stored, and the failure goes on to the caller.
TEST_F(ImageLoadingTest, ADecoderFailureInAStepEndsTheLoad) {
  JpegFixture fixture(200, 150, 3);
  fixture.progressive = true;
  const std::u16string path = Picture("p.jpg", fixture);
  folder.Write("p.jpg", WithInvalidSecondScan(ReadFileBytes(Utf16ToUtf8(path))));

  std::unique_ptr<Image> image = Show(path);
  image->LoadImageData(200, 150, false);
  ASSERT_TRUE(image->loading);
  std::string message;
  try {
    LoadAll(*image);
  } catch (const CWarningExp& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, "JPEGLoader fails (error_exit)");
  EXPECT_FALSE(image->loading);
  EXPECT_EQ(image->loader, nullptr);
  EXPECT_EQ(image->band, nullptr);
  EXPECT_TRUE(image->invalid);
  EXPECT_TRUE(image->colorStored);
  EXPECT_EQ(db.QueryInt("select width from file where rowid=%d", image->GetId()), 200);
}

TEST_F(ImageLoadingTest, AFolderItemShowsTheFolderPicture) {
  ASSERT_TRUE(MakeDirectory(folder.File("sub")));
  Image item(folder.WideFile("sub"), 0, false, false, true, u"");
  item.LoadImageData(100, 100, true);
  EXPECT_TRUE(item.invalid);
  EXPECT_EQ(item.loadedWidth, 100);
  ASSERT_EQ(item.tiles.size(), 17u);
  EXPECT_EQ(item.tiles[0]->kind, TileFolder);
  EXPECT_EQ(item.tiles[0]->width, 100);
  item.LoadImageData(100, 100, true);
  EXPECT_EQ(item.tiles.size(), 17u);
}

TEST_F(ImageLoadingTest, APictureThatCannotBeOpenedFailsAndIsMarked) {
  std::unique_ptr<Image> image = Show(Utf8ToUtf16(folder.Write("bad.jpg", "not a JPEG at all")));
  std::string message;
  try {
    image->LoadImageData(100, 100, true);
  } catch (const CWarningExp& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, "LoadImageData fails");
  EXPECT_TRUE(image->invalid);
  EXPECT_EQ(image->loadedWidth, 0);
  EXPECT_TRUE(CacheFolder().empty());
}

// A progressive picture's input is taken in over steps of the loading budget
// before its rows are read, and it ends in the same tiles as its baseline
// twin.
TEST_F(ImageLoadingTest, AProgressivePictureLoadsInStepsToTheSameTiles) {
  SteppingClock clock;
  g_runtime.Responsivity = 20;
  std::vector<std::vector<Rect>> results;
  for (bool progressive : {false, true}) {
    JpegFixture fixture(800, 600, 3);
    fixture.progressive = progressive;
    std::unique_ptr<Image> image = Show(Picture(progressive ? "p.jpg" : "b.jpg", fixture));
    image->LoadImageData(400, 300, false);
    int stepsWithoutRows = 0;
    while (image->LoadStep()) {
      if (image->loader->GetCurrentRow() == 0) ++stepsWithoutRows;
    }
    if (progressive) {
      EXPECT_GT(stepsWithoutRows, 3);
    } else {
      EXPECT_EQ(stepsWithoutRows, 0);
    }
    results.push_back(ImageTiles(*image));
  }
  EXPECT_EQ(results[0], results[1]);
}

// A load cut short still stores what it learnt: the size, and the colour
// sampled so far.
TEST_F(ImageLoadingTest, ALoadCutShortStoresTheSize) {
  SteppingClock clock;
  g_runtime.Responsivity = 10;
  std::unique_ptr<Image> image = Show(Picture("a.jpg", JpegFixture(400, 300, 3)));
  image->LoadImageData(400, 300, true);
  EXPECT_TRUE(image->LoadStep());
  image->StopLoading();
  EXPECT_EQ(db.QueryInt("select width from file where rowid=%d", image->GetId()), 400);
  EXPECT_TRUE(CacheFolder().empty());  // the unfinished entry went
}

// A cache folder that cannot take an entry costs only the entry.
TEST_F(ImageLoadingTest, WithoutAWritableCacheThePictureStillLoads) {
  g_runtime.ThumbCachePath = folder.WideFile("missing");
  std::unique_ptr<Image> image = Show(Picture("a.jpg", JpegFixture(400, 300, 3)));
  image->LoadImageData(100, 100, true);
  EXPECT_EQ(image->cacheWriter, nullptr);
  LoadAll(*image);
  EXPECT_EQ(ImageTiles(*image).size(), 1u);
}

// A finer level whose file has gone fails; what was shown stays.
TEST_F(ImageLoadingTest, AFinerLevelThatCannotBeOpenedKeepsTheTilesShown) {
  const std::u16string path = Picture("a.jpg", JpegFixture(1600, 1200, 3));
  std::unique_ptr<Image> image = Show(path);
  image->LoadImageData(100, 100, false);
  LoadAll(*image);
  ASSERT_TRUE(DeleteRegularFile(Utf16ToUtf8(path)));
  EXPECT_THROW(image->LoadImageData(800, 600, false), CWarningExp);
  EXPECT_TRUE(image->invalid);
  EXPECT_FALSE(image->loading);
  EXPECT_EQ(image->loadedWidth, 0);
  EXPECT_EQ(ImageTiles(*image).size(), 1u);
}

// Reload starts the picture afresh from a thumbnail box.
TEST_F(ImageLoadingTest, ReloadLoadsTheThumbnailAgain) {
  std::unique_ptr<Image> image = Show(Picture("a.jpg", JpegFixture(1600, 1200, 3)));
  image->LoadImageData(1600, 1200, false);
  LoadAll(*image);
  image->Reload();
  EXPECT_EQ(image->level, 8);
  EXPECT_EQ(image->loadedWidth, 200);
  LoadAll(*image);
  EXPECT_EQ(ImageTiles(*image), (std::vector<Rect>{{0, 0, 200, 150, 256, 256, 8}}));
}

TEST(ImageFitScale, FitsTheTurnedPictureIntoTheBox) {
  struct Case {
    int width, height;
    float rotation, boxWidth, boxHeight;
    float scale, outWidth, outHeight;
  } cases[] = {
      {200, 100, 0, 100, 100, 0.5f, 100, 50},
      {200, 100, 90, 100, 100, 0.5f, 50, 100},
      {200, 100, 180, 400, 100, 1.0f, 200, 100},
      {100, 100, 45, 100, 100, 0.70710678f, 100, 100},
      {0, 0, 0, 300, 300, 1.0f, 100, 100},  // nothing loaded: a thumbnail's size
  };
  for (const Case& c : cases) {
    Image image(Image::Detached{}, u"/x/a.jpg", 0, false, false, false, u"");
    image.loadedWidth = c.width;
    image.loadedHeight = c.height;
    image.rotation = c.rotation;
    float width = 0, height = 0;
    EXPECT_NEAR(image.FitScale(&width, &height, c.boxWidth, c.boxHeight), c.scale, 1e-5);
    EXPECT_NEAR(width, c.outWidth, 1e-3);
    EXPECT_NEAR(height, c.outHeight, 1e-3);
  }
}

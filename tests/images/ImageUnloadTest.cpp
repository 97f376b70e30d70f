/*
 * Drives Image::Unload and Image::StopLoading directly, setting the picture's fields by hand
 * instead of loading a picture. The unload test checks which fields are reset and which are kept.
 * The stop test runs a cut-short and a complete cache entry through StopLoading twice: the first
 * call stores the size and colour, and the second issues no statement.
 */
#include "DeletedTextures.h"
#include "ImageLibraryFixture.h"
#include "images/Loader.h"
#include "images/TextureTile.h"
#include "images/ThumbCacheItem.h"
#include "metadata/ColorStats.h"
#include "support/StatementCounter.h"
#include "util/TextConversion.h"

// Unloading forgets the loaded level and every tile with its texture, but
// keeps what was learnt of the picture: its first known size and that it was
// probed.
TEST(ImageUnload, FreesTilesAndForgetsTheLoadedLevel) {
  Image picture(Image::Detached{}, u"/a.jpg", 0, false, false, false, u"");
  picture.loadedWidth = 500;
  picture.loadedHeight = 375;
  picture.originalWidth = picture.knownWidth = 4000;
  picture.originalHeight = picture.knownHeight = 3000;
  picture.sizeProbed = picture.hasTextures = picture.fromCache = picture.decorationsBuilt = true;
  picture.loadScale = 0.002f;
  picture.level = 8;
  // Only this tile carries a texture name (4242); the shadow tile below has none, so Unload is
  // expected to delete exactly one texture.
  picture.tiles.push_back(std::make_unique<TextureTile>(8, 0.0f, 0.0f, 256.0f, 256.0f, 256, 256, 4242u));
  picture.tiles.push_back(std::make_unique<TextureTile>(8, -9.0f, 0.0f, 9.0f, 256.0f, TileShadowLeft));
  // Cleared so that the check after Unload sees only the textures this call deleted.
  DeletedTextures().clear();
  picture.Unload();
  EXPECT_EQ(DeletedTextures(), std::vector<GLuint>{4242u});
  EXPECT_TRUE(picture.tiles.empty());
  EXPECT_EQ(picture.loadedWidth + picture.loadedHeight, 0);
  EXPECT_EQ(picture.originalWidth + picture.originalHeight, 0);
  EXPECT_EQ(picture.knownWidth, 4000);
  EXPECT_EQ(picture.knownHeight, 3000);
  EXPECT_TRUE(picture.sizeProbed);
  EXPECT_FALSE(picture.hasTextures || picture.fromCache || picture.decorationsBuilt);
  EXPECT_EQ(picture.loadScale, 1.0f);
  EXPECT_EQ(picture.level, 100);
}

// A load ended early or at its end stores the colour sampled so far with the
// size, once; the decoder, the buffers and the cache writer go, and the
// writer's entry stays only when it got every row.
TEST_F(ImageLibraryTest, StopLoadingStoresTheSampleOnceAndEndsTheLoad) {
  const struct {
    const char* name;
    int rowsWritten;
    bool entryKept;
  } cases[] = {{"cut-short.jpg", 10, false}, {"whole.jpg", 30, true}};
  // The width grows by one per case, so the two JPEGs differ in bytes and get separate library
  // records.
  int width = 40;
  for (const auto& c : cases) {
    const std::u16string path = Jpeg(c.name, width++);
    const std::u16string entry = Utf8ToUtf16(folder.File(std::string(c.name) + ".entry.jpg"));
    auto picture = Show(path);
    ASSERT_FALSE(picture->colorStored);
    picture->loader = CreateLoader(path, 1, true);
    picture->originalWidth = picture->loader->GetOriginalWidth();
    picture->originalHeight = picture->loader->GetOriginalHeight();
    picture->band = std::make_unique<LoadingBand>();
    picture->band->rowBuffer.reset(new uint8_t[3 * 64]);
    picture->band->stripBuffers[0].reset(new uint8_t[4 * 64 * 32]);
    // The entry expects 30 rows; the cut-short case writes 10 and the whole case all 30, which
    // decides whether StopLoading keeps the file.
    picture->cacheWriter = std::make_unique<ThumbCacheItem>(entry, picture->originalWidth, 30, 3);
    std::vector<uint8_t> row(3 * picture->originalWidth, 0);
    // Every pixel is red 200 with green and blue 0, so the stored colour's red must come out as
    // 200.
    for (size_t i = 0; i < row.size(); i += 3) row[i] = 200;
    for (int y = 0; y < c.rowsWritten; ++y) ASSERT_TRUE(picture->cacheWriter->WriteRow(row.data()));
    AddColorSamples(picture->color, row.data(), picture->originalWidth);
    // Marked as loading so that StopLoading has a load to end.
    picture->loading = true;

    picture->StopLoading();
    EXPECT_FALSE(picture->loading) << c.name;
    EXPECT_EQ(picture->loader, nullptr) << c.name;
    EXPECT_EQ(picture->band, nullptr) << c.name;
    EXPECT_EQ(picture->cacheWriter, nullptr) << c.name;
    EXPECT_EQ(ReadFileBytes(Utf16ToUtf8(entry)).empty(), !c.entryKept) << c.name;
    EXPECT_TRUE(picture->colorStored) << c.name;
    DBTable stored = db.QueryTable("select width,height,color from file where id=%d", picture->id);
    EXPECT_EQ(stored.Int(0, 0), picture->originalWidth) << c.name;
    EXPECT_EQ(stored.Int(0, 1), 30) << c.name;
    EXPECT_EQ(db.GetColor(picture->id).red, 200u) << c.name;

    // The picture is marked as loading again, but the colour is already stored, so this second
    // stop must run no database statement.
    picture->loading = true;
    StatementCounter counter(db);
    picture->StopLoading();
    EXPECT_EQ(counter.Count(), 0) << c.name;
  }
}

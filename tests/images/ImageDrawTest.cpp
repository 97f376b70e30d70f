#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ImageLibraryFixture.h"
#include "support/ScopedDecodeWorkers.h"
#include "support/SteppingClock.h"
#include "images/Image.h"
#include "images/Loader.h"
#include "images/TextureTile.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "platform/FileSystem.h"
#include "support/GlWindow.h"
#include "support/OpenDescriptors.h"
#include "support/PictureFixtures.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
// The window's centre, where the projection puts the GL origin.
constexpr int kCentreX = kWidth / 2, kCentreY = kHeight / 2;

struct Colour {
  uint8_t r, g, b;
};
constexpr Colour kPictureColour = {64, 64, 64};
// Marker textures of the test's own, one plain colour each.
constexpr Colour kFavourite = {255, 0, 0};
constexpr Colour kTagged = {0, 255, 0};
constexpr Colour kUntagged = {0, 0, 255};
constexpr Colour kDistinct = {255, 0, 255};

GLuint SolidTexture(Colour c, int side) {
  std::vector<uint8_t> texels;
  for (int i = 0; i < side * side; ++i) texels.insert(texels.end(), {c.r, c.g, c.b, 255});
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return name;
}

// What a marker drawn with alpha 0.8 over `below` gives.
Colour OverMarker(Colour marker, Colour below) {
  auto mix = [](int m, int b) { return static_cast<uint8_t>((m * 8 + b * 2 + 5) / 10); };
  return {mix(marker.r, below.r), mix(marker.g, below.g), mix(marker.b, below.b)};
}

bool Near(Rgba8 p, Colour c) {
  return std::abs(p.r - c.r) <= 6 && std::abs(p.g - c.g) <= 6 && std::abs(p.b - c.b) <= 6;
}

std::string Text(Rgba8 p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// A detached picture of loadedWidth x loadedHeight pixels in one plain tile,
// loaded from the thumbnail cache at scale 1, so that a thumbnail box asks
// for nothing more.
std::unique_ptr<Image> LoadedPicture(int width, int height, Colour colour) {
  auto image = std::make_unique<Image>(Image::Detached{}, u"/p.jpg", 0, false, false, false, u"");
  image->loadedWidth = image->originalWidth = width;
  image->loadedHeight = image->originalHeight = height;
  image->level = 1;
  image->fromCache = true;
  image->sizeProbed = true;
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 256 * 256; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b});
  image->tiles.push_back(std::make_unique<TextureTile>(1, 0.0f, 0.0f, static_cast<float>(width),
                                                       static_cast<float>(height), 256, 256, pixels.data(),
                                                       false, false));
  image->hasTextures = true;
  image->tagsCached = true;
  return image;
}

}  // namespace

// Pictures drawn into the process's GL window (320 x 240, black), with the
// shared textures and marker textures of plain colours in the marker slots.
class ImageDrawTest : public ImageLibraryTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY is not set)";
    static GlWindow window(kWidth, kHeight);
    window_ = &window;
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    saved_ = g_runtime;
    g_runtime.ThumbSize = 100;
    g_runtime.ImageLoadChunk = 4;
    g_runtime.EffectiveMaxTextureSize = 256;
    g_runtime.HighQuality = 0;
    g_runtime.UseThumbCache = 0;
    std::copy(IconTextures, IconTextures + IconTextureCount, savedIcons_);
    CreateSharedTextures();
    IconTextures[20] = SolidTexture(kFavourite, 16);
    IconTextures[22] = SolidTexture(kTagged, 16);
    IconTextures[23] = SolidTexture(kUntagged, 16);
    IconTextures[24] = SolidTexture(kDistinct, 16);
    Clear();
  }
  void TearDown() override {
    if (!window_) return;
    for (int i : {20, 22, 23, 24}) glDeleteTextures(1, &IconTextures[i]);
    std::copy(savedIcons_, savedIcons_ + IconTextureCount, IconTextures);
    if (ShadowTexture) DeleteSharedTextures();
    g_runtime = saved_;
  }

  // A frame of opaque black: the placeholder blends by the frame's alpha.
  void Clear() {
    ResetGlState(kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  Rgba8 Pixel(int x, int y) const { return ReadPixel(*window_, x, y); }
  // Draws in a thumbnail box, as the canvas does.
  static bool DrawThumbnail(Image& image, bool mayLoad = true, bool draw = true, float iconScale = 1) {
    return image.Draw(100, 100, false, mayLoad, false, draw, false, iconScale);
  }

 private:
  const GlWindow* window_ = nullptr;
  RuntimeValues saved_;
  // The steps themselves decode, so that each call's work is known.
  ScopedDecodeWorkers workers_{0};
  GLuint savedIcons_[IconTextureCount] = {};
};

// A new picture starts its thumbnail load and shows the grey placeholder,
// with the untagged marker in the placeholder's bottom-right corner; a frame
// that may not load leaves the load where it is; loaded, it shows its pixels,
// and the loading-only pass draws nothing and stamps nothing.
TEST_F(ImageDrawTest, APlaceholderUntilLoadedThenThePicture) {
  JpegFixture fixture(400, 300, 3);
  // Pure red survives the thumbnails' 8-bit texture format.
  fixture.color = {255, 0, 0};
  WriteJpeg(folder.File("red.jpg"), fixture);
  std::unique_ptr<Image> image = ImageLibraryTest::Show(folder.WideFile("red.jpg"));
  {
    SteppingClock clock;
    g_runtime.Responsivity = 1;
    EXPECT_TRUE(DrawThumbnail(*image));
    ASSERT_TRUE(image->loading);
    ASSERT_FALSE(image->hasTextures);
    // The placeholder spans (-50, -50) to (50, 50): grey at its top-left
    // corner, darker toward the bottom-left one.
    const Rgba8 corner = Pixel(kCentreX - 49, kCentreY - 49);
    EXPECT_TRUE(Near(corner, {127, 127, 127})) << Text(corner);
    EXPECT_TRUE(Near(Pixel(kCentreX - 52, kCentreY - 49), {0, 0, 0}));
    EXPECT_LT(Pixel(kCentreX - 49, kCentreY + 30).r, corner.r);
    // Marker m = 16 inside the corner (34, 34) to (50, 50).
    const Rgba8 marker = Pixel(kCentreX + 42, kCentreY + 42);
    EXPECT_GT(marker.b, 150) << Text(marker);
    EXPECT_LT(marker.r, 60) << Text(marker);
    EXPECT_EQ(image->lastDrawn, 0u);

    const size_t tiles = image->tiles.size();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(DrawThumbnail(*image, false, false));
    EXPECT_TRUE(image->loading);
    EXPECT_EQ(image->tiles.size(), tiles);
  }
  g_runtime.Responsivity = 50;
  int calls = 0;
  while (DrawThumbnail(*image, true, false) && calls < 1000) ++calls;
  ASSERT_FALSE(image->loading);
  ASSERT_TRUE(image->hasTextures);
  EXPECT_EQ(image->lastDrawn, 0u) << "the loading-only pass stamps nothing";
  Clear();
  EXPECT_FALSE(DrawThumbnail(*image, true, false));
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), {0, 0, 0}));

  EXPECT_FALSE(DrawThumbnail(*image));
  // 400 x 300 fits as 100 x 75.
  const Rgba8 centre = Pixel(kCentreX, kCentreY);
  EXPECT_TRUE(Near(centre, {255, 0, 0})) << Text(centre);
  EXPECT_TRUE(Near(Pixel(kCentreX - 45, kCentreY - 33), {255, 0, 0}));
  EXPECT_FALSE(Near(Pixel(kCentreX, kCentreY - 40), {255, 0, 0}));
  EXPECT_NE(image->lastDrawn, 0u);
}

// The white veil lightens the picture by half when it is selected and the
// caller shows selections outside plain mode, or whenever it is highlighted.
TEST_F(ImageDrawTest, TheVeilCoversAHighlightedPicture) {
  const struct {
    bool selected, showSelection, plain, highlight, veiled;
  } cases[] = {
      {true, true, false, false, true},   {true, false, false, false, false},
      {true, true, true, false, false},   {false, true, false, false, false},
      {false, false, false, true, true},  {false, false, true, true, true},
  };
  for (const auto& c : cases) {
    Clear();
    std::unique_ptr<Image> image = LoadedPicture(200, 100, kPictureColour);
    image->selected = c.selected;
    image->Draw(100, 100, c.plain, false, c.showSelection, true, c.highlight, 1);
    const Colour expected = c.veiled ? Colour{96, 96, 96} : kPictureColour;
    const Rgba8 p = Pixel(kCentreX, kCentreY);
    EXPECT_TRUE(Near(p, expected)) << Text(p) << " selected " << c.selected << " show " << c.showSelection
                                   << " plain " << c.plain << " highlight " << c.highlight;
  }
}

// Markers sit inside the picture's bottom-right corner, m = 16 / iconScale box
// units large: the favourite star rightmost, then the tag marker to its left.
TEST_F(ImageDrawTest, MarkersInTheBottomRightCornerOfThePicture) {
  const Colour picture = kPictureColour;
  const Colour untagged = OverMarker(kUntagged, picture), tagged = OverMarker(kTagged, picture);
  const struct {
    std::vector<std::u16string> tags;
    bool favourite, distinct;
    float iconScale;
    Colour right, left;  // the pixels in the rightmost slot and the one to its left
  } cases[] = {
      {{}, false, false, 1, untagged, picture},
      {{u".hidden"}, false, false, 1, untagged, picture},
      {{u"cat"}, false, false, 1, tagged, picture},
      {{u"cat"}, false, true, 1, OverMarker(kDistinct, picture), picture},
      {{u".favorite"}, true, false, 1, OverMarker(kFavourite, picture), untagged},
      {{u".favorite", u"cat"}, true, false, 1, OverMarker(kFavourite, picture), tagged},
      // Half the size: a 16-unit marker would reach the point tested on the left.
      {{u"cat"}, false, false, 2, tagged, picture},
  };
  for (const auto& c : cases) {
    Clear();
    std::unique_ptr<Image> image = LoadedPicture(200, 100, picture);
    image->tags = c.tags;
    image->flags[FavoriteFlag] = c.favourite;
    image->flags[DistinctFlag] = c.distinct;
    DrawThumbnail(*image, false, true, c.iconScale);
    // 200 x 100 fits as 100 x 50: its bottom-right corner is at (50, 25).
    const int m = static_cast<int>(16 / c.iconScale);
    const Rgba8 right = Pixel(kCentreX + 50 - m / 2, kCentreY + 25 - m / 2);
    const Rgba8 left = Pixel(kCentreX + 50 - m - 4, kCentreY + 25 - m / 2);
    const Rgba8 above = Pixel(kCentreX + 50 - m / 2, kCentreY + 25 - m - 3);
    const long index = &c - cases;
    EXPECT_TRUE(Near(right, c.right)) << Text(right) << " case " << index;
    EXPECT_TRUE(Near(left, c.left)) << Text(left) << " case " << index;
    EXPECT_TRUE(Near(above, picture)) << Text(above) << " case " << index;
  }
  // Not in a thumbnail box, no markers.
  Clear();
  std::unique_ptr<Image> image = LoadedPicture(200, 100, kPictureColour);
  image->Draw(120, 120, false, false, false, true, false, 1);
  EXPECT_TRUE(Near(Pixel(kCentreX + 60 - 8, kCentreY + 30 - 8), kPictureColour));
}

// A picture turned a quarter is fitted turned: 200 x 100 in a 100-unit box
// shows 50 wide and 100 high, its markers in the corner of the turned shape.
TEST_F(ImageDrawTest, ATurnedPictureIsFittedTurned) {
  std::unique_ptr<Image> image = LoadedPicture(200, 100, kPictureColour);
  image->rotation = image->rotationTarget = 90;
  image->Draw(100, 100, true, false, false, true, false, 1);
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY - 48), kPictureColour));
  EXPECT_TRUE(Near(Pixel(kCentreX - 23, kCentreY + 48), kPictureColour));
  EXPECT_FALSE(Near(Pixel(kCentreX + 28, kCentreY), kPictureColour));
  EXPECT_FALSE(Near(Pixel(kCentreX, kCentreY - 53), kPictureColour));
  const Rgba8 marker = Pixel(kCentreX + 25 - 8, kCentreY + 50 - 8);
  EXPECT_TRUE(Near(marker, OverMarker(kUntagged, kPictureColour))) << Text(marker);
}

// In plain mode a folder item shows its shadow pieces only: neither its
// golden folder tile nor its border.
TEST_F(ImageDrawTest, APlainFolderItemShowsOnlyItsShadow) {
  ASSERT_TRUE(MakeDirectory(folder.File("sub")));
  Image item(folder.WideFile("sub"), 0, false, false, true, u"");
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  for (bool plain : {false, true}) {
    glClear(GL_COLOR_BUFFER_BIT);
    item.Draw(100, 100, plain, true, false, true, false, 1);
    const Rgba8 inside = Pixel(kCentreX, kCentreY);
    const Rgba8 shadow = Pixel(kCentreX + 55, kCentreY + 55);
    if (plain) {
      EXPECT_TRUE(Near(inside, {127, 127, 127})) << Text(inside);
    } else {
      EXPECT_GT(inside.r, inside.b + 40) << Text(inside);  // golden
    }
    EXPECT_LT(shadow.r, 110) << Text(shadow) << " plain " << plain;
  }
}

// The progress display repaints from inside a running query, where a query of
// its own would stop the program: drawing there may not load (so no step
// runs) and shows the markers from what was read before.
TEST_F(ImageDrawTest, DrawingInsideARunningQueryAsksTheLibraryNothing) {
  std::unique_ptr<Image> image = ImageLibraryTest::Show(Jpeg("a.jpg", 400));
  image->LoadImageData(100, 100, true);
  ASSERT_TRUE(image->loading);
  struct Repaint {
    Image* image;
    int frames = 0;
    bool changed = false;
  } repaint{image.get()};
  db.SetProgressHandler(
      [](void* argument) {
        Repaint* r = static_cast<Repaint*>(argument);
        ++r->frames;
        r->changed |= r->image->Draw(100, 100, false, false, false, true, false, 1);
        return 0;
      },
      &repaint);
  db.QueryInt("with recursive c(x) as (select 1 union all select x + 1 from c where x < 100000) "
              "select count(*) from c");
  db.SetProgressHandler(nullptr, nullptr);
  EXPECT_GT(repaint.frames, 0);
  EXPECT_FALSE(repaint.changed);
  EXPECT_TRUE(image->loading);
  EXPECT_FALSE(image->tagsCached);
  // Untagged, as nothing was read.
  const Rgba8 marker = Pixel(kCentreX + 42, kCentreY + 42);
  EXPECT_GT(marker.b, 150) << Text(marker);
}

// A box a fraction of a pixel larger than the level loaded at a half asks for
// that same level: the attempt changes nothing and marks the picture fine
// (level 0), so the next frame does not try again. A picture loaded whole
// from its file is never attempted in a larger box.
TEST_F(ImageDrawTest, AttemptsThatCannotRefineAreNotRepeated) {
  JpegFixture fixture(2000, 1000, 3);
  fixture.color = {255, 0, 0};
  WriteJpeg(folder.File("wide.jpg"), fixture);
  auto loadIn = [](Image& image, float width, float height) {
    int calls = 0;
    while (image.Draw(width, height, true, true, false, false, false, 1) && calls < 5000) ++calls;
    return calls;
  };
  std::unique_ptr<Image> half = ImageLibraryTest::Show(folder.WideFile("wide.jpg"));
  loadIn(*half, 1000, 500);
  ASSERT_EQ(half->loadedWidth, 1000);
  ASSERT_EQ(half->level, 2);
  EXPECT_TRUE(half->Draw(1000.5f, 500.25f, true, true, false, false, false, 1));
  EXPECT_EQ(half->level, 0);
  EXPECT_EQ(half->loadedWidth, 1000);
  EXPECT_FALSE(half->Draw(1000.5f, 500.25f, true, true, false, false, false, 1));

  std::unique_ptr<Image> whole = ImageLibraryTest::Show(folder.WideFile("wide.jpg"));
  loadIn(*whole, 2000, 1000);
  ASSERT_EQ(whole->loadedWidth, 2000);
  ASSERT_EQ(whole->level, 1);
  EXPECT_FALSE(whole->Draw(3000, 1500, true, true, false, false, false, 1));
  EXPECT_EQ(whole->level, 1);
}

// A picture loaded for a larger box before any thumbnail of it: its thumbnail
// box writes the missing cache entry at the thumbnail's scale, showing nothing
// new, and looks for it once only: an entry that could not be written, or
// that went since, is not written again by the same picture.
TEST_F(ImageDrawTest, AThumbnailBoxWritesTheEntryOfAPictureLoadedLargerFirstOnce) {
  g_runtime.UseThumbCache = 1;
  g_runtime.Responsivity = 50;
  WriteJpeg(folder.File("p.jpg"), JpegFixture(800, 600, 3));
  const struct {
    const char* what;
    const char* cache;
    bool written;
  } cases[] = {
      {"a cache folder", "cache", true},
      {"no cache folder to write in", "missing", false},
  };
  mkdir(folder.File("cache").c_str(), 0755);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_runtime.ThumbCachePath = folder.WideFile(c.cache);
    std::unique_ptr<Image> image = Show(folder.WideFile("p.jpg"));
    for (int calls = 0; image->Draw(400, 400, true, true, false, false, false, 1) && calls < 5000; ++calls) {
    }
    ASSERT_EQ(image->level, 2);
    const size_t tiles = image->tiles.size();
    for (int calls = 0; DrawThumbnail(*image, true, false) && calls < 5000; ++calls) {
    }
    EXPECT_EQ(image->level, 2);
    EXPECT_EQ(image->tiles.size(), tiles);
    const std::string entry = Utf16ToUtf8(Image::ThumbCachePath(image->GetId()));
    ASSERT_EQ(FileExists(entry, 0), c.written);
    if (c.written) {
      EXPECT_EQ(CreateLoader(Utf8ToUtf16(entry), 1, true)->GetWidth(), 100);
    }

    mkdir(folder.File(c.cache).c_str(), 0755);
    std::remove(entry.c_str());
    EXPECT_FALSE(DrawThumbnail(*image, true, false));
    EXPECT_FALSE(FileExists(entry, 0));
  }
}

// An entry write not finished goes when its picture unloads, or when its view
// leaves the screen: the picture file is closed and the temporary removed. A
// picture that stays loaded larger does not start the write again when it is
// shown once more (a thumbnail load writes the entry instead).
TEST_F(ImageDrawTest, AnEntryWriteNotFinishedGoesWhenItsPictureUnloadsOrLeavesTheScreen) {
  g_runtime.UseThumbCache = 1;
  g_runtime.Responsivity = 2;
  const std::string cache = folder.File("cache");
  mkdir(cache.c_str(), 0755);
  g_runtime.ThumbCachePath = Utf8ToUtf16(cache);
  const std::string picture = folder.File("p.jpg");
  WriteJpeg(picture, JpegFixture(800, 600, 3));
  const struct {
    const char* what;
    void (Image::*leave)();
    bool staysLoaded;
  } ways[] = {
      {"unloaded", &Image::Unload, false},
      {"its view left the screen", &Image::LeaveScreen, true},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    std::unique_ptr<Image> image = Show(Utf8ToUtf16(picture));
    for (int calls = 0; image->Draw(400, 400, true, true, false, false, false, 1) && calls < 5000; ++calls) {
    }
    ASSERT_EQ(image->level, 2);
    ASSERT_EQ(DescriptorsOpenOn(picture), 0);
    {
      SteppingClock clock;
      ASSERT_TRUE(DrawThumbnail(*image, true, false));
    }
    ASSERT_NE(image->entryWrite, nullptr);
    EXPECT_EQ(DescriptorsOpenOn(picture), 1);
    EXPECT_EQ(FilesEndingWith(cache, ".tmp"), 1);

    ((*image).*way.leave)();
    EXPECT_EQ(image->entryWrite, nullptr);
    EXPECT_EQ(DescriptorsOpenOn(picture), 0);
    EXPECT_EQ(FilesEndingWith(cache, ".tmp"), 0);
    EXPECT_FALSE(FileExists(Utf16ToUtf8(Image::ThumbCachePath(image->GetId())), 0));
    if (!way.staysLoaded) continue;
    ASSERT_EQ(image->level, 2);
    ASSERT_TRUE(image->hasTextures);
    {
      SteppingClock clock;
      DrawThumbnail(*image, true, false);
    }
    EXPECT_EQ(image->entryWrite, nullptr);
    EXPECT_EQ(DescriptorsOpenOn(picture), 0);
    EXPECT_EQ(FilesEndingWith(cache, ".tmp"), 0);
  }
}

// A load decoded in the frame's own steps that stops because its view leaves
// the screen has sampled only the picture's top rows: it stores no colour, and
// the next load samples the whole picture.
TEST_F(ImageDrawTest, ALoadStoppedAsItsViewLeavesTheScreenStoresNoColour) {
  g_runtime.Responsivity = 2;
  JpegFixture halves(400, 400, 3);
  halves.color = {250, 0, 0};
  halves.lowerColor = {0, 0, 250};
  halves.lowerRows = 200;
  WriteJpeg(folder.File("p.jpg"), halves);
  std::unique_ptr<Image> image = Show(folder.WideFile("p.jpg"));
  {
    SteppingClock clock;
    for (int calls = 0; DrawThumbnail(*image) && calls < 5000; ++calls)
      if (image->loader->GetCurrentRow() > 20) break;
  }
  ASSERT_TRUE(image->loading);
  ASSERT_EQ(image->loadedHeight, 100);
  ASSERT_LT(image->loader->GetCurrentRow(), 50);
  image->LeaveScreen();
  EXPECT_FALSE(image->loading);
  EXPECT_EQ(Rows("file where color is not null"), 0);

  for (int calls = 0; DrawThumbnail(*image) && calls < 5000; ++calls) {
  }
  ASSERT_FALSE(image->loading);
  const ColorStats stored = db.GetColor(image->GetId());
  ASSERT_TRUE(stored.averaged);
  EXPECT_NEAR(static_cast<double>(stored.red), 125, 8);
  EXPECT_NEAR(static_cast<double>(stored.blue), 125, 8);
}

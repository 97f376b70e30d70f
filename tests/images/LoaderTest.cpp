/*
 * Tests how CreateLoader picks a decoder from the path's extension, and the base Loader's
 * defaults. Real files are written so the chosen decoder can open them. Failures are compared as
 * CWarningExp messages.
 */
#include <gtest/gtest.h>

#include "images/JPEGLoader.h"
#include "images/Loader.h"
#include "images/PNGLoader.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

enum class Chosen { Jpeg, Png };

// Turns construction into a string: the exception's message, or "no failure" when a loader is
// made, which is discarded at once.
std::string FailureOf(const std::u16string& path) {
  try {
    CreateLoader(path, 1, false);
  } catch (const CWarningExp& e) {
    return e.Message();
  }
  return "no failure";
}

}  // namespace

TEST(CreateLoader, TheExtensionAloneChoosesTheDecoder) {
  TestFolder folder;
  struct Case {
    const char* name;
    Chosen chosen;
  } cases[] = {
      {"IMG_1.JPG", Chosen::Jpeg}, {"a.Jpe", Chosen::Jpeg}, {"b.jpeg", Chosen::Jpeg},
      {"c.PNG", Chosen::Png},      {"d.png.jpg", Chosen::Jpeg},
  };
  // Only what follows the last dot counts, and case is ignored, so d.png.jpg is a JPEG and c.PNG a
  // PNG.
  for (const Case& c : cases) {
    const std::string path = folder.File(c.name);
    if (c.chosen == Chosen::Jpeg) {
      WriteJpeg(path, {3, 2, 3});
    } else {
      WritePng(path, PngFixture(3, 2));
    }
    std::unique_ptr<Loader> loader = CreateLoader(Utf8ToUtf16(path), 4, true);
    if (c.chosen == Chosen::Jpeg) {
      EXPECT_NE(dynamic_cast<JPEGLoader*>(loader.get()), nullptr) << c.name;
    } else {
      EXPECT_NE(dynamic_cast<PNGLoader*>(loader.get()), nullptr) << c.name;
    }
    EXPECT_TRUE(loader->IsThumbnail());
  }
}

TEST(CreateLoader, OtherNamesAreUnknownFiletypes) {
  const char* names[] = {
      "/p/d.gif", "/p/e.tif", "/p/f.jpg.bak", "/p/photos.2007/img", "/p/g.", "noextension",
      "/p/\xC3\xA4.jpeg2",
  };
  for (const char* name : names) {
    // The message echoes the path as given, and "jpeg2" or an empty extension after "g." is not a
    // known one.
    EXPECT_EQ(FailureOf(Utf8ToUtf16(name)), std::string("Unknown filetype: ") + name);
  }
}

// The whole path is the extension when it has no dot, so a path that is
// literally "jpg" goes to the JPEG decoder (and fails there to open).
TEST(CreateLoader, APathWithoutADotIsComparedWhole) {
  EXPECT_EQ(FailureOf(u"jpg"), "JPEGLoader fails");
  EXPECT_EQ(FailureOf(u"PNG"), "PNGLoader fails");
}

TEST(Loader, TheBaseDeliversNothing) {
  struct Bare : Loader {
    // The base is given only scale and thumbnail flag. It delivers no rows and reports width 0,
    // file size -1 and row 0.
    Bare() : Loader(2, true) {}
  } bare;
  unsigned char row[4] = {};
  EXPECT_FALSE(bare.ReadRow(row));
  bare.Close();
  EXPECT_EQ(bare.GetScale(), 2);
  EXPECT_TRUE(bare.IsThumbnail());
  EXPECT_EQ(bare.GetWidth(), 0);
  EXPECT_EQ(bare.GetFileSize(), -1);
  EXPECT_EQ(bare.GetCurrentRow(), 0);
}

#pragma once
// Pictures loaded into textures of the process's GL window, with a library
// on a fresh file and a thumbnail cache in the test's folder: textures of at
// most 256, thumbnails of 100, the cache on, Responsivity 50, every picture
// decoded in the loading steps themselves (DecodeWorkersTest takes the
// workers). Skips the test when there is no X display.

#include <string>
#include <vector>

#include "ImageLibraryFixture.h"
#include "runtime/RuntimeValues.h"
#include "support/ScopedDecodeWorkers.h"
#include "support/PictureFixtures.h"
#include "util/TextConversion.h"

class ImageLoadingTest : public ImageLibraryTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::u16string Picture(const std::string& name, const JpegFixture& fixture) const;
  static std::string EntryOf(Image& image) { return Utf16ToUtf8(Image::ThumbCachePath(image.GetId())); }
  std::vector<std::string> CacheFolder() const;

 private:
  RuntimeValues saved_;
  ScopedDecodeWorkers workers_{0};
};

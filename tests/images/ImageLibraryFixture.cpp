/*
 * Sets up the program's shared library (TheDB) on a fresh file in the test's folder, with IPTC
 * sync on in both the global settings and the library's own options and automatic word extraction
 * off. The destructor puts back the two saved settings. The helpers write small pictures into the
 * folder and return their wide paths, and Show builds an Image of such a path.
 */
#include "ImageLibraryFixture.h"

#include "database/LibraryOptions.h"
#include "settings/Settings.h"
#include "support/PictureFixtures.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

// Both saved values are read in the initializer list, before the body changes them, so the
// destructor restores what the settings held before the test.
ImageLibraryTest::ImageLibraryTest()
    : savedSync_(g_settings.GetInt(SyncIPTC)),
      savedAutoExtract_(g_settings.GetInt(AutoExtractWords)) {
  db.OpenFile(folder.WideFile("library.db"));
  g_settings.SetInt(SyncIPTC, 1);
  g_settings.SetInt(AutoExtractWords, 0);
  // The options are copied, changed and written back, because the library keeps its own sync flag
  // apart from the global setting.
  LibraryOptions options = db.Options();
  options.syncIptc = 1;
  db.SetOptions(options);
}

ImageLibraryTest::~ImageLibraryTest() {
  g_settings.SetInt(SyncIPTC, savedSync_);
  g_settings.SetInt(AutoExtractWords, savedAutoExtract_);
}

std::u16string ImageLibraryTest::Jpeg(const std::string& name, int width) const {
  WriteJpeg(folder.File(name), JpegFixture(width, 30, 3));
  return folder.WideFile(name);
}

std::u16string ImageLibraryTest::Png(const std::string& name) const {
  WritePng(folder.File(name), PngFixture(40, 30));
  return folder.WideFile(name);
}

std::unique_ptr<Image> ImageLibraryTest::Show(const std::u16string& path, const std::u16string& view) {
  // A non-empty view name sets both the in-view and user-view flags; an empty one gives a plain
  // folder picture, never a folder item.
  return std::make_unique<Image>(path, GetFileModifiedTime(path), !view.empty(), !view.empty(), false, view);
}

int ImageLibraryTest::Rows(const char* table) {
  return db.QueryInt((std::string("select count(*) from ") + table).c_str());
}

std::u16string ImageLibraryTest::Folder() const { return Utf8ToUtf16(folder.Path()); }

/*
 * Prepares the views' tests, which build their main screens themselves. SetUp skips the test when
 * no X display is set, starts SDL video and saves the settings in kTouched. TearDown destroys the
 * main screen and then puts those settings back. Start replaces any main screen with a new 320x240
 * one and opens the test library's database file, keeping the library options it had before. The
 * helpers write fixture JPEG and PNG files into the test folder and find shown pictures by file
 * name.
 */
#include "ViewsFixture.h"

#include <cstdlib>

#include "images/Image.h"
#include "settings/Settings.h"
#include "support/PictureFixtures.h"
#include "support/SdlVideo.h"
#include "util/TextConversion.h"

namespace {

// Saved in SetUp and restored in TearDown by position, so savedSettings_[i] always belongs to
// kTouched[i].
constexpr SettingId kTouched[] = {ShowDirectories, UseSpiral, IndexOnLoad, WelcomeMessage};

}  // namespace

void ViewsFixture::SetUp() {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY is not set)";
  ASSERT_TRUE(StartSdlVideo()) << SDL_GetError();
  // A skip or a failed start returns before this loop, which leaves savedSettings_ empty, so
  // TearDown then restores nothing.
  for (SettingId id : kTouched) savedSettings_.push_back(g_settings.GetInt(id));
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
}

void ViewsFixture::TearDown() {
  // The main screen goes first, so it is destroyed while the test's settings are still in force.
  browser_.reset();
  for (size_t i = 0; i < savedSettings_.size(); ++i) g_settings.SetInt(kTouched[i], savedSettings_[i]);
}

Browser& ViewsFixture::Start() {
  browser_.reset();
  browser_ = std::make_unique<Browser>(320, 240);
  EXPECT_FALSE(browser_->Failed());
  // The options are read before the file is opened and set again afterwards, so switching the
  // database file leaves the options the test chose in place.
  const LibraryOptions options = TheDB.Options();
  TheDB.OpenFile(Utf8ToUtf16(library_.File("lumisto.db")));
  TheDB.SetOptions(options);
  return *browser_;
}

std::string ViewsFixture::Jpeg(const std::string& name, int width, int height) const {
  const std::string path = folder_.File(name);
  WriteJpeg(path, JpegFixture(width, height, 3));
  return path;
}

void ViewsFixture::Png(const std::string& name) const { WritePng(folder_.File(name), PngFixture(20, 10)); }

std::u16string ViewsFixture::Folder() const { return Utf8ToUtf16(folder_.Path()); }

// Returns the first picture whose file name matches, or nullptr if none does.
Image* ViewsFixture::Shown(const std::string& name) const {
  for (Image* image : browser_->images)
    if (Utf16ToUtf8(image->FileName()) == name) return image;
  return nullptr;
}

std::vector<std::string> ViewsFixture::ShownNames() const {
  std::vector<std::string> names;
  for (Image* image : browser_->images) names.push_back(Utf16ToUtf8(image->FileName()));
  return names;
}

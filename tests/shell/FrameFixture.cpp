/*
 * Helpers for frame tests on a real window. SetUp skips without an X display, starts SDL video,
 * saves the settings in kTouched and builds a Browser of W x H. TearDown destroys that browser
 * before restoring the settings. AddPicture and AddBrokenPicture add images to the browser's list
 * at given canvas points, and RenderUntilSettled draws frames until no redraw is asked for.
 * PixelAt, GradientAt, Near and Describe read framebuffer pixels and compare them with the
 * expected background.
 */
#include "FrameFixture.h"

#include <GL/gl.h>

#include <cstdlib>

#include "images/Image.h"
#include "settings/Settings.h"
#include "support/GlWindow.h"
#include "support/SdlVideo.h"
#include "support/PictureFixtures.h"
#include "util/FileQueries.h"

namespace {

// The settings the tests change, put back after each.
constexpr SettingId kTouched[] = {WelcomeMessage, HotSpotSize, PreloadImages, MaxMemoryUsage};

}  // namespace

Rgb PixelAt(int x, int y) {
  unsigned char p[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // glReadPixels counts rows from the bottom, so a top-down y is flipped: y = 0 reads row H - 1.
  glReadPixels(x, FrameTest::H - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

void FrameTest::SetUp() {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY is not set)";
  ASSERT_TRUE(StartSdlVideo()) << SDL_GetError();
  // saved_ follows kTouched's order, which TearDown relies on when it indexes both.
  for (SettingId id : kTouched) saved_.push_back(g_settings.GetInt(id));
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  browser = std::make_unique<Browser>(W, H);
  ASSERT_FALSE(browser->Failed());
}

void FrameTest::TearDown() {
  browser.reset();
  // If SetUp skipped before saving, saved_ is empty and nothing is restored.
  for (size_t i = 0; i < saved_.size(); ++i) g_settings.SetInt(kTouched[i], saved_[i]);
}

Image* FrameTest::AddPicture(const std::string& name, int width, int height, std::vector<unsigned char> rgb,
                             float x, float y) {
  JpegFixture fixture(width, height, 3);
  fixture.color = std::move(rgb);
  WriteJpeg(folder.File(name), fixture);
  const std::u16string path = folder.WideFile(name);
  Image* picture = new Image(path, GetFileModifiedTime(path), false, false, false, u"");
  // drawPosition is set equal to position, so the picture starts at rest instead of easing in.
  picture->position = picture->drawPosition = CanvasPoint{x, y};
  browser->images.push_back(picture);
  return picture;
}

Image* FrameTest::AddBrokenPicture(const std::string& name, float x, float y) {
  // This is the same setup as AddPicture, but the file's 24 bytes are not a decodable picture.
  const std::string path = folder.Write(name, std::string("\xff\xd8\xff\xe0 this is no picture", 24));
  const std::u16string wide = folder.WideFile(name);
  Image* picture = new Image(wide, GetFileModifiedTime(wide), false, false, false, u"");
  picture->position = picture->drawPosition = CanvasPoint{x, y};
  browser->images.push_back(picture);
  return picture;
}

bool FrameTest::RenderUntilSettled() {
  // This renders at most 500 frames. It returns false if the view still asks for redraws after
  // them.
  for (int frame = 0; frame < 500; ++frame) {
    browser->Render(true, true, false);
    if (browser->canvas.redrawFlags == 0) return true;
  }
  return false;
}


Rgb GradientAt(int y) {
  // t is the row's centre as a fraction of the height. With H = 240, y = 0 gives about (75, 75,
  // 120), and y = 239 gives (90, 120, 163).
  const float t = (y + 0.5f) / FrameTest::H;
  return {static_cast<int>(75 + t * 15 + 0.5f), static_cast<int>(75 + t * 45 + 0.5f),
          static_cast<int>(120 + t * 43 + 0.5f)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
  // Each channel must differ by at most the tolerance, inclusive.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgb p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// The main screen in a real window (needs an X display).

#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "settings/Settings.h"
#include "shell/CommandSwitch.h"
#include "support/BrowserFixture.h"
#include "support/GlWindow.h"
#include "support/PictureFixtures.h"
#include "util/FileQueries.h"

namespace {

// The size of each main screen built here and of the test window; the pixel probes are placed
// relative to it.
constexpr int W = 320, H = 240;

// Each test makes its main screens itself: construction is what they test.
// The window the program opens is the test's window too; SDL is started once
// per process and never shut down (see support/GlWindow.h).
class BrowserTest : public BrowserFixture {
 protected:
  BrowserTest() : BrowserFixture(W, H) {}
};

// A pixel passes when each channel is within 3 of the expected value; the message names the probe.
void ExpectNear(Rgb got, Rgb expected, const char* where) {
  EXPECT_NEAR(got.r, expected.r, 3) << where;
  EXPECT_NEAR(got.g, expected.g, 3) << where;
  EXPECT_NEAR(got.b, expected.b, 3) << where;
}

// This picks out the panels drawn behind text: every gradient channel is at least 75, far above
// these limits.
bool Dark(Rgb p) { return p.r < 40 && p.g < 40 && p.b < 60; }

// The gradient's colours in the top and bottom rows; half way between them, such as (75 + 90) / 2
// = 82.5, gives the centre colour {83, 98, 142} that later tests expect.
const Rgb kTop = {75, 75, 120}, kBottom = {90, 120, 163};

}  // namespace

TEST_F(BrowserTest, FirstStartShowsTheWelcomeAndRecordsTheBuild) {
  // g_settings outlives each test, so every test sets the values it depends on before building a
  // Browser.
  g_settings.SetInt(WelcomeMessage, 0);
  Browser browser(W, H);
  ASSERT_FALSE(browser.Failed());
  EXPECT_EQ(browser.screenWidth, W);
  EXPECT_EQ(browser.screenHeight, H);
  EXPECT_TRUE(browser.MessageShown());
  EXPECT_EQ(browser.messageText.GetText(), kWelcomeText);
  // The welcome text wraps to at most three quarters of the width, 240 of 320 pixels, margins
  // excluded.
  EXPECT_LE(browser.messageText.GetWidth() - 2 * browser.messageText.margin, 3 * W / 4);
  // Showing the welcome stores 4044 in WelcomeMessage.
  EXPECT_EQ(g_settings.GetInt(WelcomeMessage), 4044);
  // A new main screen asks for a layout pass, a blink restart and a frame, and nothing more.
  EXPECT_EQ(browser.canvas.redrawFlags, RedrawRelaxLayout | RedrawRestartBlink | RedrawFrame);
  char* caption = nullptr;
  SDL_WM_GetCaption(&caption, nullptr);
  EXPECT_STREQ(caption, "Lumisto");
}

TEST_F(BrowserTest, NoWelcomeOnceThisBuildOrALaterOneWasSeen) {
  // Both 4044 and the higher 5000 suppress the welcome, and the stored value is left as it was.
  for (int seen : {4044, 5000}) {
    g_settings.SetInt(WelcomeMessage, seen);
    Browser browser(W, H);
    ASSERT_FALSE(browser.Failed());
    EXPECT_FALSE(browser.MessageShown());
    EXPECT_EQ(g_settings.GetInt(WelcomeMessage), seen);
  }
}

TEST_F(BrowserTest, FrameShowsGradientAndMessageUntilEscape) {
  g_settings.SetInt(WelcomeMessage, 0);
  Browser browser(W, H);
  ASSERT_FALSE(browser.Failed());
  browser.Render(true, true, false);
  // Rendering clears every redraw flag and stamps the frame time.
  EXPECT_EQ(browser.canvas.redrawFlags, 0);
  EXPECT_NE(browser.lastFrameTime, 0u);
  ExpectNear(PixelAt(2, 0), kTop, "top");
  ExpectNear(PixelAt(2, H - 1), kBottom, "bottom");
  EXPECT_TRUE(Dark(PixelAt(W / 2, H / 2))) << "the message panel";

  browser.Escape();
  EXPECT_FALSE(browser.MessageShown());
  // Closing the message asks for exactly one frame.
  EXPECT_EQ(browser.canvas.redrawFlags, RedrawFrame);
  browser.Render(true, true, false);
  // With the panel gone, the centre shows the gradient's middle.
  ExpectNear(PixelAt(W / 2, H / 2), {83, 98, 142}, "centre after Escape");

  // Nothing is left to close: a second Escape asks for no frame.
  browser.Render(true, true, false);
  browser.Escape();
  EXPECT_EQ(browser.canvas.redrawFlags, 0);
}

TEST_F(BrowserTest, TitleHangsFromTheTopCentre) {
  g_settings.SetInt(WelcomeMessage, 4044);
  Browser browser(W, H);
  ASSERT_FALSE(browser.Failed());
  browser.titleText.SetText(u"/pictures/holiday", false);
  browser.Render(true, true, false);
  // Row 6 at the centre falls inside the title panel, while column 2 of row 0 still shows the
  // plain gradient beside it.
  EXPECT_TRUE(Dark(PixelAt(W / 2, 6))) << "title panel";
  ExpectNear(PixelAt(2, 0), kTop, "beside the title");
  ExpectNear(PixelAt(W / 2, H / 2), {83, 98, 142}, "centre");
}

TEST_F(BrowserTest, SettingsAndTexturesAreApplied) {
  g_settings.SetInt(LockedOnLoad, 1);
  g_settings.SetInt(MaxTextureSize, 1000);
  {
    Browser browser(W, H);
    ASSERT_FALSE(browser.Failed());
    EXPECT_TRUE(browser.lockPositions);
    // A MaxTextureSize of 1000 comes out as an effective 512.
    EXPECT_EQ(g_runtime.EffectiveMaxTextureSize, 512);
    for (int i = 0; i < IconTextureCount; ++i) EXPECT_NE(IconTextures[i], 0u) << i;
    // The browser registers one texture name per icon.
    EXPECT_EQ(browser.textures.Names().size(), static_cast<size_t>(IconTextureCount));
    EXPECT_EQ(TextureLevelSize(DiscTexture, 0).width, 256);
    EXPECT_EQ(TextureLevelSize(IconTextures[28], 0).height, 128);
    EXPECT_EQ(TextureLevelSize(IconTextures[28], 0).width, 32);
  }
  // Destroying the browser releases the shared disc and shadow textures and zeroes their names.
  EXPECT_EQ(DiscTexture, 0u);
  EXPECT_EQ(ShadowTexture, 0u);
}

TEST_F(BrowserTest, CommandsReachWhatExistsAndTheRestDoNothing) {
  g_settings.SetInt(LockedOnLoad, 0);
  Browser browser(W, H);
  ASSERT_FALSE(browser.Failed());
  WorkingInput input;
  // CommandLockPositions toggles lockPositions each time it runs.
  RunCommand(browser, CommandLockPositions, input);
  EXPECT_TRUE(browser.lockPositions);
  RunCommand(browser, CommandLockPositions, input);
  EXPECT_FALSE(browser.lockPositions);

  input.text = u"cat";
  RunCommand(browser, CommandTagImages, input);
  EXPECT_EQ(browser.inputMode, InputAddTags);
  // Find while tags are being added switches to fast search and keeps the typed text; Find again
  // closes the field and empties the text.
  RunCommand(browser, CommandFind, input);
  EXPECT_EQ(browser.inputMode, InputFastSearch);
  EXPECT_EQ(input.text, u"cat");
  RunCommand(browser, CommandFind, input);
  EXPECT_EQ(browser.inputMode, InputNone);
  EXPECT_EQ(input.text, u"");

  // These codes, CommandBack included, change no lock, no mode and no redraw flag here.
  const int flags = browser.canvas.redrawFlags;
  for (int code : {7, 35, 1000, -1, int(CommandBack)}) {
    RunCommand(browser, code, input);
    EXPECT_FALSE(browser.lockPositions) << code;
    EXPECT_EQ(browser.inputMode, InputNone) << code;
    EXPECT_EQ(browser.canvas.redrawFlags, flags) << code;
  }
}

TEST_F(BrowserTest, EmptyCanvasMenu) {
  Browser browser(W, H);
  ASSERT_FALSE(browser.Failed());
  // A fresh browser has no parent to go to, so its menu must match the canvas menu for an empty
  // state with only that flag set.
  EXPECT_TRUE(browser.IsParentDisabled());
  CanvasMenuState empty;
  empty.parentDisabled = true;
  std::vector<MenuEntry> expected = CanvasMenu(empty), got = browser.MenuContent();
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].label, expected[i].label) << i;
    EXPECT_EQ(got[i].disabled, expected[i].disabled) << i;
  }
}

// Every picture of every view is destroyed with the main screen, and stores
// what it must as it goes: here, its rotation.
TEST_F(BrowserTest, DestructionDiscardsEveryViewsPictures) {
  TestFolder folder;
  std::vector<std::u16string> paths;
  for (int i = 0; i < 3; ++i) {
    const std::string path = folder.File("p" + std::to_string(i) + ".jpg");
    WriteJpeg(path, JpegFixture(40 + i, 30, 3));
    paths.push_back(folder.WideFile("p" + std::to_string(i) + ".jpg"));
  }
  auto picture = [](const std::u16string& path) {
    return new Image(path, GetFileModifiedTime(path), false, false, false, u"");
  };
  auto stacked = [](Image* image) {
    ViewSnapshot view;
    view.images = {image};
    return view;
  };
  {
    Browser browser(W, H);
    ASSERT_FALSE(browser.Failed());
    // Each picture goes to a different place: the current view, the back stack and the forward
    // stack.
    browser.images.push_back(picture(paths[0]));
    browser.backStack.push_back(stacked(picture(paths[1])));
    browser.forwardStack.push_back(stacked(picture(paths[2])));
    for (Image* image : {browser.images[0], browser.backStack[0].images[0], browser.forwardStack[0].images[0]})
      image->RotateBy(90);
  }
  // New Image objects on the same files read back the 90-degree turn, which only the destroyed
  // pictures could have stored.
  for (const std::u16string& path : paths) {
    std::unique_ptr<Image> again(picture(path));
    EXPECT_EQ(again->RotationTarget(), 90.0f);
  }
}

// A full-screen mode the display cannot give opens no window, and no window
// of the desktop's size takes its place.
TEST_F(BrowserTest, RefusedFullScreenModeHasNoFallback) {
  // A 60000 by 40000 full-screen mode is refused: Failed is set and no window is left open.
  g_settings.SetInt(Fullscreen, 1);
  g_settings.SetInt(ResolutionX, 60000);
  g_settings.SetInt(ResolutionY, 40000);
  Browser browser(W, H);
  EXPECT_TRUE(browser.Failed());
  EXPECT_FALSE(browser.WindowOpen());
}

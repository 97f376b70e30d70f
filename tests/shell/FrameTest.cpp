// Frames of the main screen read back pixel by pixel: the background, the
// pictures of the view, the status line, the edge arrows and the menu.

#include "FrameFixture.h"

#include <GL/gl.h>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "shell/EventLoop.h"
#include "widgets/FilmStrip.h"

namespace {

const std::vector<unsigned char> kRed = {220, 30, 30}, kBlue = {30, 40, 220};

bool Reddish(Rgb p) { return p.r > 150 && p.g < 90 && p.b < 90; }
bool Bluish(Rgb p) { return p.b > 150 && p.r < 90 && p.g < 100; }

// Whether any pixel of the rectangle stands clearly apart from the gradient.
bool AnyOffGradient(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!Near(PixelAt(x, y), GradientAt(y), 12)) return true;
  return false;
}

}  // namespace

TEST_F(FrameTest, ThumbnailsAreDrawnOverTheBackgroundAndTitle) {
  browser_->titleText.SetText(u"/pictures/holiday", false);
  AddPicture("red.jpg", 200, 150, kRed, -90, 10);
  AddPicture("blue.jpg", 150, 200, kBlue, 90, 10);
  ASSERT_TRUE(RenderUntilSettled());
  for (Image* picture : browser_->images) EXPECT_TRUE(picture->hasTextures);

  // The canvas origin is the screen centre at zoom 1.
  EXPECT_TRUE(Reddish(PixelAt(W / 2 - 90, H / 2 + 10))) << Describe(PixelAt(W / 2 - 90, H / 2 + 10));
  EXPECT_TRUE(Bluish(PixelAt(W / 2 + 90, H / 2 + 10))) << Describe(PixelAt(W / 2 + 90, H / 2 + 10));
  EXPECT_TRUE(Near(PixelAt(W / 2, H - 2), GradientAt(H - 2))) << "between and below the pictures";
  EXPECT_TRUE(Near(PixelAt(2, 1), GradientAt(1))) << "beside the title";
  EXPECT_FALSE(Near(PixelAt(W / 2, 6), GradientAt(6), 20)) << "the title panel";
}

// The first picture of the view lies on top of those after it.
TEST_F(FrameTest, FirstPictureOfTheViewIsOnTop) {
  AddPicture("red.jpg", 100, 100, kRed, 0, 0);
  AddPicture("blue.jpg", 100, 100, kBlue, 20, 0);
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_TRUE(Reddish(PixelAt(W / 2 + 10, H / 2))) << Describe(PixelAt(W / 2 + 10, H / 2));
  EXPECT_TRUE(Bluish(PixelAt(W / 2 + 60, H / 2))) << Describe(PixelAt(W / 2 + 60, H / 2));
}

// Pictures ease toward their positions over frames, asking for frames while
// they move; a view at rest asks for none, and the event loop then draws only
// its idle frame every 500 ms.
TEST_F(FrameTest, AViewAtRestAsksForNoFrames) {
  Image* picture = AddPicture("red.jpg", 100, 100, kRed, 0, 0);
  picture->position = CanvasPoint{60, 0};
  browser_->Render(true, true, false);
  EXPECT_NE(browser_->canvas.redrawFlags & RedrawFrame, 0);
  EXPECT_GT(picture->drawPosition.x, 0);
  EXPECT_LT(picture->drawPosition.x, 60);
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_EQ(picture->drawPosition.x, 60);
  EXPECT_TRUE(Reddish(PixelAt(W / 2 + 60, H / 2)));

  browser_->Render(true, true, false);
  EXPECT_EQ(browser_->canvas.redrawFlags, 0);
  const Uint32 last = browser_->lastFrameTime;
  EXPECT_FALSE(FrameDue(browser_->canvas.redrawFlags, last + 500, last));
  EXPECT_TRUE(FrameDue(browser_->canvas.redrawFlags, last + 501, last));
}

TEST_F(FrameTest, StatusLineKeepsAFreshMessageAgainstUnforcedClears) {
  const int bottom = H - 4;
  auto panelShown = [&] { return !Near(PixelAt(W / 2, bottom), GradientAt(bottom), 12); };

  browser_->SetStatus(u"Layout saved", false);
  EXPECT_NE(browser_->canvas.redrawFlags & RedrawFrame, 0);
  browser_->Render(true, true, false);
  EXPECT_TRUE(panelShown());

  // The first frame may take over a second on a busy machine: the message is
  // made fresh again, so that only the rule is tested, not the machine.
  browser_->statusTime = SDL_GetTicks();
  browser_->SetStatus(u"", false);
  EXPECT_EQ(browser_->statusText.GetText(), u"Layout saved") << "within its first second";
  browser_->Render(true, true, false);
  EXPECT_TRUE(panelShown());

  browser_->statusTime -= 1001;
  browser_->SetStatus(u"", false);
  EXPECT_EQ(browser_->statusText.GetText(), u"");
  browser_->Render(true, true, false);
  EXPECT_FALSE(panelShown());

  browser_->SetStatus(u"Sorted", false);
  browser_->SetStatus(u"Sorted by date", false);
  EXPECT_EQ(browser_->statusText.GetText(), u"Sorted by date") << "a text replaces at once";
  browser_->SetStatus(u"", true);
  EXPECT_EQ(browser_->statusText.GetText(), u"") << "a forced clear";
}

TEST_F(FrameTest, EdgeStripsNameTheirClickAndShowAnArrow) {
  g_settings.SetInt(HotSpotSize, 8);
  struct Case {
    int x;
    bool left, right;
    const char16_t* status;
  };
  const Case cases[] = {
      {0, true, false, u"Open file list"},  {7, true, false, u"Open file list"},
      {8, false, false, u""},               {W - 9, false, false, u""},
      {W - 8, false, true, u"Open tag list"}, {W - 1, false, true, u"Open tag list"},
  };
  for (const Case& c : cases) {
    browser_->SetStatus(u"", true);
    browser_->EdgeHotSpot(c.x);
    EXPECT_EQ(browser_->edgeHot[0], c.left) << c.x;
    EXPECT_EQ(browser_->edgeHot[1], c.right) << c.x;
    EXPECT_EQ(browser_->statusText.GetText(), c.status) << c.x;
    EXPECT_NE(browser_->canvas.hoverHoldTime, -1);

    browser_->Render(true, true, false);
    const int top = H / 2 - 64, bottom = H / 2 + 63;
    EXPECT_EQ(AnyOffGradient(4, top, 18, bottom), c.left) << "left arrow, x " << c.x;
    EXPECT_EQ(AnyOffGradient(W - 20, top, W - 6, bottom), c.right) << "right arrow, x " << c.x;
  }
}

TEST_F(FrameTest, TopEdgeOpensTheMenuAndMovingBelowItClosesIt) {
  g_settings.SetInt(HotSpotSize, 8);
  ASSERT_TRUE(browser_->mainMenu.Closed());
  browser_->canvas.dragMode = 1;
  browser_->Hover(100, 0);
  EXPECT_TRUE(browser_->mainMenu.Closed()) << "no menu during a drag";
  browser_->canvas.dragMode = 0;

  browser_->Hover(100, 7);
  ASSERT_FALSE(browser_->mainMenu.Closed());
  EXPECT_EQ(browser_->mainMenu.Entries().size(), browser_->MenuContent().size());
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_FALSE(Near(PixelAt(W / 2, 20), GradientAt(20), 20)) << "the menu's panel";

  const float bottom = browser_->mainMenu.Height();
  browser_->Hover(100, bottom - 1);
  EXPECT_FALSE(browser_->mainMenu.Closed());
  browser_->Hover(100, bottom);
  EXPECT_TRUE(browser_->mainMenu.Closed());
  browser_->BuildMenu(true);
  EXPECT_TRUE(browser_->mainMenu.Closed()) << "a rebuild leaves a closed menu closed";
  browser_->Render(true, true, false);
  EXPECT_TRUE(Near(PixelAt(W / 2, 20), GradientAt(20)));
}

// A file that cannot be decoded fails while it is drawn: it leaves the view
// and the frame goes on with the others; its library link stays, and the
// hovered picture is still the same one.
TEST_F(FrameTest, PictureThatFailsToDrawLeavesTheViewButKeepsItsLink) {
  AddPicture("red.jpg", 100, 100, kRed, -100, 0);
  Image* broken = AddBrokenPicture("broken.jpg", 0, 0);
  Image* blue = AddPicture("blue.jpg", 100, 100, kBlue, 100, 0);
  const int brokenId = broken->GetId();
  const int links = TheDB.QueryInt("select count(*) from link_file_path where file=%d", brokenId);
  ASSERT_GT(links, 0);
  browser_->canvas.hoverImage = 2;
  // The pointer on it, so that it stays hovered.
  pointerX = W / 2 + 100;
  pointerY = H / 2;

  ASSERT_TRUE(RenderUntilSettled());
  ASSERT_EQ(browser_->images.size(), 2u);
  EXPECT_EQ(browser_->canvas.hoverImage, 1);
  EXPECT_EQ(browser_->images[browser_->canvas.hoverImage], blue);
  // Off the picture, which shrinks back to its thumbnail.
  pointerX = pointerY = 0;
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_TRUE(Reddish(PixelAt(W / 2 - 100, H / 2)));
  EXPECT_TRUE(Bluish(PixelAt(W / 2 + 100, H / 2)));
  EXPECT_TRUE(Near(PixelAt(W / 2, H / 2), GradientAt(H / 2))) << "nothing where it stood";
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where file=%d", brokenId), links);
}

// Pointer motion through the event loop: the edge strips follow every
// motion, the menu only motions that are not to be ignored.
TEST_F(FrameTest, PointerMotionReachesTheEdgeStripsAndTheMenu) {
  g_settings.SetInt(HotSpotSize, 8);
  auto move = [&](int x, int y) {
    SDL_Event events[2] = {};
    events[0].type = SDL_MOUSEMOTION;
    events[0].motion.type = SDL_MOUSEMOTION;
    events[0].motion.x = static_cast<Uint16>(x);
    events[0].motion.y = static_cast<Uint16>(y);
    events[1].type = SDL_QUIT;
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    EventLoop(*browser_).Run();
  };
  move(2, 100);
  EXPECT_TRUE(browser_->edgeHot[0]);
  EXPECT_EQ(browser_->statusText.GetText(), u"Open file list");

  browser_->skipMotion = true;
  move(100, 3);
  EXPECT_FALSE(browser_->edgeHot[0]);
  EXPECT_FALSE(browser_->skipMotion);
  EXPECT_TRUE(browser_->mainMenu.Closed()) << "the ignored motion opens no menu";

  move(100, 3);
  EXPECT_FALSE(browser_->mainMenu.Closed());
}

// The viewer shows its picture over the black fade; a shown picture that
// fails leaves the view and the screen returns to the canvas.
TEST_F(FrameTest, ViewerShowsItsPictureAndLeavesWhenItFails) {
  g_settings.SetInt(PreloadImages, 0);
  // Narrower than the screen: the fade shows beside it.
  // The broken one lies off the canvas's screen, so that only the viewer
  // draws it.
  Image* red = AddPicture("red.jpg", 100, 150, kRed, -100, 0);
  AddBrokenPicture("broken.jpg", 5000, 0);
  browser_->viewMode = ViewViewer;
  browser_->currentImage = 0;
  browser_->viewerFade.target = 1;
  browser_->fitPending = true;
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_FALSE(browser_->fitPending);
  EXPECT_TRUE(Reddish(PixelAt(W / 2, H / 2))) << Describe(PixelAt(W / 2, H / 2));
  EXPECT_TRUE(Near(PixelAt(2, 2), {0, 0, 0})) << "the fade covers the canvas " << Describe(PixelAt(2, 2));

  browser_->currentImage = 1;
  browser_->fitPending = true;
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
  EXPECT_EQ(browser_->currentImage, -1);
  ASSERT_EQ(browser_->images.size(), 1u);
  EXPECT_EQ(browser_->images[0], red);
}

// The film strip lies over the viewer's picture, its entries drawn by the
// pictures' own drawing.
TEST_F(FrameTest, FilmStripDrawsItsPicturesOverTheViewer) {
  g_settings.SetInt(PreloadImages, 0);
  AddPicture("red.jpg", 100, 150, kRed, -5000, 0);
  Image* blue = AddPicture("blue.jpg", 100, 100, kBlue, 5000, 0);
  browser_->viewMode = ViewViewer;
  browser_->currentImage = 0;
  browser_->filmStrip = std::make_unique<FilmStrip>(W, H, DrawStripPicture);
  browser_->filmStrip->AddItem(1, blue);
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_TRUE(blue->hasTextures);
  EXPECT_TRUE(Bluish(PixelAt(W / 2, H / 2))) << Describe(PixelAt(W / 2, H / 2));
}

// Typed text gets its completions once it has rested more than 400 ms (here
// well short of it and well past it), and only in a frame of the loop: a
// progress frame leaves them pending.
TEST_F(FrameTest, CompletionsFollowTheTypedTextOnceTypingPauses) {
  for (const char* tag : {"sky", "skyline", "sea"}) TheDB.Exec("insert into tag (name,lastused) values ('%q',0)", tag);
  browser_->OpenInput(InputAddTags, u"sk");
  const struct {
    Uint32 restedMs;
    bool interactive;
    bool completed;
  } cases[] = {{300, true, false}, {1000, false, false}, {1000, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.restedMs);
    browser_->pendingCompletionTime = static_cast<int>(SDL_GetTicks() - c.restedMs);
    browser_->Render(true, c.interactive, false);
    EXPECT_EQ(browser_->pendingCompletionTime == -1, c.completed);
    EXPECT_EQ(browser_->inputField.Completions().empty(), !c.completed);
  }
  EXPECT_EQ(browser_->inputField.Completions(), (std::vector<std::u16string>{u"sky", u"skyline"}));
}

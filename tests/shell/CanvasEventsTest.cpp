// The pointer and the keys on the canvas, through the real event loop: the
// test queues SDL events and runs the loop on a main screen in a real window
// (needs an X display) until the batch is handled.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas/DragMode.h"
#include "canvas/Lasso.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/CommandCode.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "shell/EventLoop.h"
#include "support/BrowserFixture.h"
#include "support/PictureFixtures.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"
#include "widgets/FilmStrip.h"
#include "widgets/ListView.h"

namespace {

// A 640 by 480 window; clicks below are placed relative to its centre.
constexpr int W = 640, H = 480;
// Canvas point (0, 0) is at the centre of the screen while the camera and
// zoom are as they start.
constexpr int CX = W / 2, CY = H / 2;

// Each test starts from a Browser already built by Start, with positions unlocked and no automatic
// ordering, so pictures stay where Add puts them.
class CanvasEventsTest : public BrowserFixture {
 protected:
  CanvasEventsTest() : BrowserFixture(W, H) {}

  void SetUp() override {
    BrowserFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    g_settings.SetInt(LockedOnLoad, 0);
    g_settings.SetInt(AutoOrder, 0);
    Start();
    ASSERT_FALSE(HasFailure());
    // Thumbnails are 100 wide, which the distances in these tests rely on: with pictures at -150,
    // 0 and 150, the gaps between them are empty canvas.
    ASSERT_EQ(g_runtime.ThumbSize, 100);
    // The pictures here have no files: the frames draw their placeholders and
    // never try to load them (a picture that fails to load leaves the view).
    g_runtime.ImageLoadChunk = 0;
  }
};

// Button masks for the state field of motion events while a button is held.
const Uint8 kLeft = SDL_BUTTON(SDL_BUTTON_LEFT), kMiddle = SDL_BUTTON(SDL_BUTTON_MIDDLE),
            kRight = SDL_BUTTON(SDL_BUTTON_RIGHT);

}  // namespace

TEST_F(CanvasEventsTest, ClickSelectsAndCtrlClickToggles) {
  // Three thumbnails with 50 pixels of empty canvas between each pair.
  Add(-150, 0);
  Add(0, 0);
  Add(150, 0);
  const struct {
    int x;
    SDLMod mod;
    std::vector<bool> selection;
  } clicks[] = {
      {CX, KMOD_NONE, {false, true, false}},
      {CX + 150, KMOD_LCTRL, {false, true, true}},
      {CX, KMOD_LCTRL, {false, false, true}},
      {CX - 150, KMOD_NONE, {true, false, false}},
      {CX - 75, KMOD_NONE, {false, false, false}},  // empty canvas
  };
  for (const auto& click : clicks) {
    RunBatchHolding(click.mod, [](int x) { Click(x, CY); }, click.x);
    // A plain click replaces the selection, Ctrl toggles one picture, and a click at CX - 75,
    // between two thumbnails, clears it.
    EXPECT_EQ(Selection(), click.selection) << "click at " << click.x << " mod " << click.mod;
    // A click without motion leaves no drag behind.
    EXPECT_EQ(browser_->canvas.dragMode, 0);
    // A second apart by the loop's clock: never a double click with the next.
    releaseTime += 1000;
  }
}

TEST_F(CanvasEventsTest, RightPressSelectsTheClusterAndDragsItAsAGroup) {
  Add(0, 0);
  Add(100, 100);
  Add(200, 200);
  Add(-250, -200);  // a cluster of its own
  // The press lands on the middle picture; (0,0), (100,100) and (200,200) lie one thumbnail apart
  // in a chain and form one cluster, while (-250,-200) stands alone.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, CX + 100, CY + 100);
  // The move of (-10, +30) shifts the whole cluster: the pressed picture goes from (100,100) to
  // (90,130).
  Motion(CX + 100, CY + 100, CX + 90, CY + 130, kRight);
  RunBatch();
  EXPECT_EQ(Selection(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(browser_->canvas.dragMode, 3);
  EXPECT_FLOAT_EQ(browser_->images[1]->position.x, 90);
  EXPECT_FLOAT_EQ(browser_->images[1]->position.y, 130);
  // The lone picture stays where it was.
  EXPECT_FLOAT_EQ(browser_->images[3]->position.x, -250);

  // Releasing ends the drag, and each dropped position becomes the new home.
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, CX + 90, CY + 130);
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, 0);
  EXPECT_FLOAT_EQ(browser_->images[1]->home.x, 90) << "the drop is the new home";
}

TEST_F(CanvasEventsTest, LassoSelectsTheDrawnPositionsItEncloses) {
  Add(0, 0);
  Add(150, 0);
  Add(0, 150).selected = true;
  // From empty canvas round the first two pictures.
  const int outline[][2] = {{CX - 100, CY - 100}, {CX + 200, CY - 100}, {CX + 200, CY + 40},
                            {CX - 100, CY + 40},  {CX - 100, CY - 90}};
  // The outline spans canvas (-100,-100) to (200,40), so (0,0) and (150,0) fall inside and (0,150)
  // outside.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, outline[0][0], outline[0][1]);
  for (int i = 1; i < 5; ++i)
    Motion(outline[i - 1][0], outline[i - 1][1], outline[i][0], outline[i][1], kLeft);
  RunBatch();
  // The lasso stays open while the button is held.
  ASSERT_TRUE(browser_->canvas.lasso);
  EXPECT_EQ(browser_->canvas.lasso->points.size(), 4u);
  EXPECT_EQ(browser_->canvas.dragMode, 1) << "the motion began a drag that moves nothing";

  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, outline[4][0], outline[4][1]);
  RunBatch();
  EXPECT_FALSE(browser_->canvas.lasso);
  // The release replaces the selection with what the outline encloses, so (0,150), selected
  // before, is deselected.
  EXPECT_EQ(Selection(), (std::vector<bool>{true, true, false}));
  EXPECT_FLOAT_EQ(browser_->images[0]->position.x, 0) << "nothing moved";
}

TEST_F(CanvasEventsTest, ShortMovesAddNoLassoPoint) {
  // The distances in the comments below are squared pixels: 8² + 8² = 128, 0² + 12² = 144, 5² + 3²
  // = 34.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  Motion(100, 100, 108, 108, kLeft);  // 128 from the press: not yet
  Motion(108, 108, 100, 112, kLeft);  // 144 from the press
  Motion(100, 112, 105, 115, kLeft);  // 34 from the last point
  RunBatch();
  ASSERT_TRUE(browser_->canvas.lasso);
  // Only the 144 move, measured from the press, added a point; the 34 move, measured from that
  // point, did not.
  ASSERT_EQ(browser_->canvas.lasso->points.size(), 1u);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 105, 115);
  RunBatch();
}

TEST_F(CanvasEventsTest, DraggedPictureMovesAndTheOthersGiveWayThenReturn) {
  // The two pictures start 150 apart, with 50 of empty canvas between them.
  Image& dragged = Add(0, 0);
  Image& other = Add(150, 0);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, CX, CY);
  Motion(CX, CY, CX + 50, CY, kLeft);
  Motion(CX + 50, CY, CX + 100, CY, kLeft);
  RunBatch();
  // Pressing an unselected picture selects it before the drag moves it.
  EXPECT_TRUE(dragged.selected);
  EXPECT_FLOAT_EQ(dragged.position.x, 100);
  Frames(3);
  // The picture not dragged keeps a thumbnail's distance, less 8.
  EXPECT_FLOAT_EQ(dragged.position.x, 100);
  // 100 + 100 - 8 = 192: the other picture is pushed out from 150 to keep that distance from the
  // dragged one at 100.
  EXPECT_NEAR(other.position.x, 192, 0.01);

  // Dragged on past it, it lets the other one back home.
  Motion(CX + 100, CY, CX + 100, CY + 200, kLeft);
  RunBatch();
  Frames(1);
  EXPECT_FLOAT_EQ(other.position.x, 150);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, CX + 100, CY + 200);
  RunBatch();
  EXPECT_EQ(browser_->canvas.dragMode, 0);
  // The drop at (100, 200) becomes the dragged picture's home.
  EXPECT_FLOAT_EQ(dragged.home.y, 200);
}

TEST_F(CanvasEventsTest, MiddleDragPansAtOnceEvenWithPositionsLocked) {
  Image& picture = Add(0, 0);
  // Locked positions keep the picture in place, but the pan still works.
  browser_->lockPositions = true;
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, CX, CY);
  Motion(CX, CY, CX + 30, CY - 20, kMiddle);
  RunBatch();
  // Current and target camera values both move by the pointer's (30, -20) at once, with no easing
  // between them.
  EXPECT_FLOAT_EQ(browser_->canvas.camera.currentX, 30);
  EXPECT_FLOAT_EQ(browser_->canvas.camera.currentY, -20);
  EXPECT_FLOAT_EQ(browser_->canvas.camera.targetX, 30);
  EXPECT_FLOAT_EQ(picture.position.x, 0);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, CX + 30, CY - 20);
  RunBatch();
}

TEST_F(CanvasEventsTest, WheelZoomsInAndOut) {
  // ZoomSpeed defaults to 1.25, so one wheel step up targets 1.25, and two steps down from there
  // target 1.25 / 1.25 / 1.25 = 0.8.
  const float speed = static_cast<float>(g_settings.GetDouble(ZoomSpeed));
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, CX, CY);
  RunBatch();
  EXPECT_FLOAT_EQ(browser_->canvas.canvasZoom.target, speed);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, CX, CY);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, CX, CY);
  RunBatch();
  EXPECT_FLOAT_EQ(browser_->canvas.canvasZoom.target, 1 / speed);
}

TEST_F(CanvasEventsTest, ReleaseOnTheTopLeftPixelEndsTheLoop) {
  Add(0, 0).selected = true;
  Click(0, 0);
  // Run returns once the release at (0, 0) is handled, and the press there leaves the selection
  // alone.
  EventLoop(*browser_).Run();  // returns without a quit request
  EXPECT_TRUE(browser_->images[0]->selected) << "the corner press does nothing else";
}

TEST_F(CanvasEventsTest, TypingSelectsByNameInTheFileMaskField) {
  // The names differ in case, and c selects both cat1.jpg and Cat2.png, so the mask ignores case.
  Add(0, 0, "cat1.jpg");
  Add(150, 0, "dog.jpg");
  Add(300, 0, "Cat2.png");
  const struct {
    const char* typed;
    SDLKey key;
    const char16_t* text;
    std::vector<bool> selection;
  } steps[] = {
      {"c", SDLK_UNKNOWN, u"c", {true, false, true}},
      {"at", SDLK_UNKNOWN, u"cat", {true, false, true}},
      {"1", SDLK_UNKNOWN, u"cat1", {true, false, false}},
      {"", SDLK_BACKSPACE, u"cat", {true, false, true}},
      {"x", SDLK_UNKNOWN, u"catx", {false, false, false}},
  };
  // More letters narrow the match, Backspace widens it again, and a letter that no name has clears
  // the selection.
  for (const auto& step : steps) {
    Typed(step.typed);
    if (step.key != SDLK_UNKNOWN) Key(step.key);
    RunBatch();
    EXPECT_EQ(browser_->inputMode, InputFileMask) << step.typed;
    EXPECT_EQ(browser_->inputField.GetText(), step.text) << step.typed;
    EXPECT_EQ(Selection(), step.selection) << step.typed;
  }
  // Escape closes the field, the next one ends the program.
  Key(SDLK_ESCAPE);
  RunBatch();
  EXPECT_EQ(browser_->inputMode, InputNone);
  EXPECT_EQ(browser_->inputField.GetText(), u"");
  Key(SDLK_ESCAPE);
  // Run returns because the second Escape, with nothing open, ends the loop.
  EventLoop(*browser_).Run();
}

TEST_F(CanvasEventsTest, BackspaceOnTheLastLetterClosesTheMask) {
  Add(0, 0, "a.jpg");
  Add(150, 0, "b.jpg").selected = true;
  // Typing a selects a.jpg and drops b.jpg; Backspace on that single letter closes the field and
  // keeps this selection.
  Typed("a");
  Key(SDLK_BACKSPACE);
  RunBatch();
  EXPECT_EQ(browser_->inputMode, InputNone);
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false})) << "no step to another picture";
}

TEST_F(CanvasEventsTest, PlusAndMinusZoomWithoutTyping) {
  const float speed = static_cast<float>(g_settings.GetDouble(ZoomSpeed));
  const struct {
    SDLKey key;
    char16_t typed;
    SDLMod mod;
    float zoom;
  } keys[] = {
      {SDLK_EQUALS, u'+', KMOD_LSHIFT, speed},
      {SDLK_KP_PLUS, 0, KMOD_NONE, speed * speed},
      {SDLK_MINUS, u'-', KMOD_NONE, speed},
      {SDLK_KP_MINUS, 0, KMOD_NONE, 1},
  };
  // Each key scales the zoom target by 1.25: 1.25, then 1.5625, back to 1.25, then 1. None opens
  // the mask field, although + and - also arrive as typed text.
  for (const auto& key : keys) {
    Key(key.key, key.typed, key.mod);
    RunBatch();
    EXPECT_FLOAT_EQ(browser_->canvas.canvasZoom.target, key.zoom) << key.key;
    EXPECT_EQ(browser_->inputMode, InputNone) << key.key;
  }
}

// With pictures at (0,0), (100,0) and (0,100), Right and Left step along the row, Down moves to
// the picture below, Space goes forward and wraps from the last to the first, and PageUp steps
// back.
TEST_F(CanvasEventsTest, SpaceAndArrowsStepTheSelection) {
  Add(0, 0);
  Add(100, 0);
  Add(0, 100);
  const struct {
    SDLKey key;
    char16_t typed;
    std::vector<bool> selection;
  } keys[] = {
      {SDLK_RIGHT, 0, {true, false, false}},  // nothing selected: the first is
      {SDLK_RIGHT, 0, {false, true, false}},
      {SDLK_LEFT, 0, {true, false, false}},
      {SDLK_DOWN, 0, {false, false, true}},
      {SDLK_SPACE, u' ', {true, false, false}},  // wraps round
      {SDLK_SPACE, u' ', {false, true, false}},
      {SDLK_PAGEUP, 0, {true, false, false}},
  };
  for (const auto& key : keys) {
    Key(key.key, key.typed);
    RunBatch();
    // &key - keys is the step's index, which names it in a failure.
    EXPECT_EQ(Selection(), key.selection) << &key - keys;
    EXPECT_EQ(browser_->inputMode, InputNone) << &key - keys;
  }
}

TEST_F(CanvasEventsTest, CtrlKeysChangeTheWholeSelection) {
  Add(0, 0).selected = true;
  Add(150, 0);
  const struct {
    SDLKey key;
    std::vector<bool> selection;
  } keys[] = {
      {SDLK_i, {false, true}},
      {SDLK_a, {true, true}},
      {SDLK_d, {false, false}},
  };
  for (const auto& key : keys) {
    Key(key.key, 0, KMOD_LCTRL);
    RunBatch();
    EXPECT_EQ(Selection(), key.selection) << key.key;
  }
}

TEST_F(CanvasEventsTest, OrderImagesArrangesAndMarksTheLayoutChanged) {
  Add(0, 0);
  Add(500, 0);
  Add(0, 500);
  Add(500, 500);
  Key(SDLK_o, 0, KMOD_LCTRL);
  RunBatch();
  // A 2 x 2 grid one thumbnail apart round the old centre, zoomed to fit.
  const float expected[][2] = {{150, 150}, {250, 150}, {150, 250}, {250, 250}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(browser_->images[i]->position.x, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(browser_->images[i]->position.y, expected[i][1]) << i;
  }
  // The arrangement sets layoutChanged and starts no drag.
  EXPECT_TRUE(browser_->canvas.layoutChanged);
  EXPECT_EQ(browser_->canvas.dragMode, 0);
  EXPECT_FLOAT_EQ(browser_->canvas.camera.currentX, -200);
}

TEST_F(CanvasEventsTest, CtrlSFitsTheSelectedPictures) {
  Add(0, 0);
  Add(1000, 0).selected = true;
  // Ctrl+Shift+S centres on the selected picture at 1000 with zoom 1; plain Ctrl+S centres on the
  // midpoint of both pictures, 500, and zooms out to take in the 1000 units between them.
  Key(SDLK_s, 0, static_cast<SDLMod>(KMOD_LCTRL | KMOD_LSHIFT));
  RunBatch();
  EXPECT_FLOAT_EQ(browser_->canvas.camera.targetX, -1000);
  EXPECT_FLOAT_EQ(browser_->canvas.canvasZoom.target, 1);
  Key(SDLK_s, 0, KMOD_LCTRL);
  RunBatch();
  EXPECT_FLOAT_EQ(browser_->canvas.camera.targetX, -500);
  EXPECT_LT(browser_->canvas.canvasZoom.target, 1);
}

TEST_F(CanvasEventsTest, AFocusedListOverTheMessageKeepsTheWheelFromTheCanvas) {
  const float speed = static_cast<float>(g_settings.GetDouble(ZoomSpeed));
  // With a list focused and a message shown, the wheel does not reach the canvas; once the message
  // is cleared it zooms again, with the focus unchanged.
  browser_->listFocus = 1;
  browser_->messageText.SetText(u"A message", true);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, CX, CY);
  RunBatch();
  EXPECT_FLOAT_EQ(browser_->canvas.canvasZoom.target, 1);
  browser_->messageText.SetText(u"", true);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, CX, CY);
  RunBatch();
  EXPECT_FLOAT_EQ(browser_->canvas.canvasZoom.target, speed);
}

TEST_F(CanvasEventsTest, AClickOnTheMessageClosesItAndSelectsNothing) {
  Add(0, 0);
  browser_->messageText.SetText(u"A message", true);
  // The click on the shown message is used up: the message closes, and the picture under it stays
  // unselected.
  Click(CX, CY);
  RunBatch();
  EXPECT_FALSE(browser_->MessageShown());
  EXPECT_EQ(Selection(), std::vector<bool>{false});
}

TEST_F(CanvasEventsTest, SearchFieldTakesTheTypingAndItsKeyClosesIt) {
  Add(0, 0, "cat.jpg");
  // Ctrl+F opens the fast search field. Typing fills it but, unlike the file mask, selects
  // nothing. Ctrl+F again closes it and empties the text.
  Key(SDLK_f, 0, KMOD_LCTRL);
  RunBatch();
  Typed("ca");
  RunBatch();
  EXPECT_EQ(browser_->inputMode, InputFastSearch);
  EXPECT_EQ(browser_->inputField.GetText(), u"ca");
  EXPECT_EQ(Selection(), std::vector<bool>{false}) << "not a file mask";
  Key(SDLK_f, 0, KMOD_LCTRL);
  RunBatch();
  EXPECT_EQ(browser_->inputMode, InputNone);
  EXPECT_EQ(browser_->inputField.GetText(), u"");
}

// The viewer shows one picture loaded at 400 by 300, fitted to the 640 by 480 screen at 1.6 times
// its size.
class ViewerEventsTest : public CanvasEventsTest {
 protected:
  void SetUp() override {
    CanvasEventsTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Image& shown = Add(0, 0);
    shown.loadedWidth = 400;
    shown.loadedHeight = 300;
    browser_->viewMode = ViewViewer;
    browser_->currentImage = 0;
  }
};

TEST_F(ViewerEventsTest, ArrowsPanASixteenthOfTheWidthWithinThePicture) {
  Key(SDLK_RIGHT);
  RunBatch();
  // At zoom 1 the fitted picture fills the screen exactly, so there is nothing to pan.
  EXPECT_FLOAT_EQ(browser_->canvas.viewerPan.targetX, 0) << "a picture that fits does not move";
  browser_->canvas.viewerZoom.target = 2;  // 1280 x 960: 320 and 240 to spare each way
  const struct {
    SDLKey key;
    float x, y;
  } keys[] = {{SDLK_RIGHT, -40, 0}, {SDLK_DOWN, -40, -40}, {SDLK_LEFT, 0, -40}};
  for (const auto& key : keys) {
    Key(key.key);
    RunBatch();
    EXPECT_FLOAT_EQ(browser_->canvas.viewerPan.targetX, key.x) << key.key;
    EXPECT_FLOAT_EQ(browser_->canvas.viewerPan.targetY, key.y) << key.key;
  }
  // Ten Up presses would move 400, but the pan stops at the 240 spare.
  for (int i = 0; i < 10; ++i) Key(SDLK_UP);
  RunBatch();
  EXPECT_FLOAT_EQ(browser_->canvas.viewerPan.targetY, 240) << "kept within the overflow";
  // In the viewer a typed letter opens no field; Home restores zoom 1 and pan 0.
  Typed("c");
  Key(SDLK_HOME);
  RunBatch();
  EXPECT_EQ(browser_->inputMode, InputNone) << "no typing in the viewer";
  EXPECT_FLOAT_EQ(browser_->canvas.viewerZoom.target, 1);
  EXPECT_FLOAT_EQ(browser_->canvas.viewerPan.targetY, 0);
}

TEST_F(ViewerEventsTest, ALassoZoomsIntoItsBox) {
  // Half the screen each way, round the picture's centre.
  const int outline[][2] = {{CX - 160, CY - 120}, {CX + 160, CY - 120}, {CX + 160, CY + 120},
                            {CX - 160, CY + 120}};
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, outline[0][0], outline[0][1]);
  for (int i = 1; i < 4; ++i)
    Motion(outline[i - 1][0], outline[i - 1][1], outline[i][0], outline[i][1], kLeft);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, outline[3][0], outline[3][1]);
  RunBatch();
  EXPECT_FALSE(browser_->canvas.lasso);
  // A box half the screen each way doubles the zoom; centred on the picture, it leaves the pan at
  // 0.
  EXPECT_FLOAT_EQ(browser_->canvas.viewerZoom.target, 2);
  EXPECT_FLOAT_EQ(browser_->canvas.viewerPan.targetX, 0);
  EXPECT_FLOAT_EQ(browser_->canvas.viewerPan.targetY, 0);
}

TEST_F(ViewerEventsTest, ZoomingOutKeepsThePanWithinThePicture) {
  const float speed = static_cast<float>(g_settings.GetDouble(ZoomSpeed));
  browser_->canvas.viewerZoom.target = 2;
  browser_->canvas.viewerPan.targetX = -300;  // 320 to spare at this zoom
  Key(SDLK_MINUS, u'-');
  RunBatch();
  // The zoom falls to 2 / 1.25 = 1.6. The pan of -300 scales to -240, but the fitted width is now
  // 400 × 1.6 × 1.6 = 1024, which leaves (1024 - 640) / 2 = 192 to spare, so the pan is held at
  // -192.
  EXPECT_FLOAT_EQ(browser_->canvas.viewerZoom.target, 2 / speed);
  // Scaled with the zoom, then held where the picture's edge meets the
  // screen's: (400 x zoom x 640 / 400 - 640) / 2.
  EXPECT_FLOAT_EQ(browser_->canvas.viewerPan.targetX, -(1280 / speed - 640) / 2);
}

// Pictures with files in the library, which the viewer can open.
class DoubleClickTest : public CanvasEventsTest {
 protected:
  // AddPicture gives each picture a real 160 by 120 file and a library id.
  Image& AddFile(float x, float y, const std::string& name) { return *AddPicture(name, 160, 120, {}, x, y); }
  // Two clicks at one point, their releases `gap` ticks apart by the loop's clock.
  void TwoClicks(int x, int y, Uint32 gap) {
    Click(x, y);
    Click(x, y);
    std::vector<Uint32> releases = {releaseTime, releaseTime + gap};
    // The loop's clock returns the first release time, then the second, and keeps giving the
    // second after that, so the releases are gap ticks apart however often the clock is read.
    RunBatch([releases, n = size_t(0)]() mutable { return releases[std::min(n++, releases.size() - 1)]; });
  }
};

TEST_F(DoubleClickTest, ADoubleClickOpensThePictureAndAnotherReturnsToTheCanvas) {
  AddFile(0, 0, "a.jpg");
  AddFile(150, 0, "b.jpg");
  const struct {
    const char* what;
    int x;
    Uint32 gap;
    ViewMode mode;
    int current;
  } steps[] = {
      {"two clicks a second apart", CX + 150, 1000, ViewCanvas, -1},
      {"double click on a thumbnail", CX + 150, 100, ViewViewer, 1},
      {"two clicks a second apart in the viewer", CX, 1000, ViewViewer, 1},
      {"double click in the viewer", CX, 249, ViewCanvas, 1},
      {"double click on empty canvas", CX + 75, 10, ViewCanvas, 1},
  };
  // The gaps put the double-click limit above 249 and at or below 1000 ticks; a double click on
  // empty canvas changes neither the mode nor currentImage, which stays 1 after the viewer is
  // left.
  for (const auto& step : steps) {
    TwoClicks(step.x, CY, step.gap);
    EXPECT_EQ(browser_->viewMode, step.mode) << step.what;
    EXPECT_EQ(browser_->currentImage, step.current) << step.what;
  }
}

TEST_F(DoubleClickTest, RotatingLeftFiveTimesStoresAQuarterTurnLeft) {
  const int id = AddFile(0, 0, "turned.jpg").GetId();
  browser_->OpenImage(0);
  // Five quarter turns left add up to -450 degrees, which is stored as -90.
  for (int i = 0; i < 5; ++i) PushCommand(CommandRotateLeft);
  RunBatch();
  // The query runs only after the browser is destroyed, and it finds the rotation stored.
  browser_.reset();
  EXPECT_EQ(TheDB.QueryDouble("select data from translate where file=%d and type='rotate'", id), -90);
}

TEST_F(DoubleClickTest, EscapeInTheViewerWithNothingOpenEndsTheProgram) {
  AddFile(0, 0, "shown.jpg");
  browser_->OpenImage(0);
  ASSERT_EQ(browser_->viewMode, ViewViewer);
  Key(SDLK_ESCAPE);
  // Run returns, so Escape in the viewer ended the loop instead of closing the viewer.
  EventLoop(*browser_).Run();
  EXPECT_EQ(browser_->viewMode, ViewViewer) << "Escape does not leave the viewer";
}

TEST_F(DoubleClickTest, TheFilmStripOpensThePictureChosenOnItWhenTheButtonIsReleased) {
  // All three pictures sit at (0,0); only their order matters here.
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) AddFile(0, 0, name);
  browser_->OpenImage(0);
  const struct {
    int dx;  // the pointer's move with the right button held
    int shown;
  } drags[] = {{0, 0}, {20000, 2}, {-20000, 0}};
  int shown = 0;
  for (const auto& drag : drags) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, CX, CY);
    Motion(CX, CY, CX, CY, kRight);  // the motion the capture causes, skipped
    // The pointer moves from CX - dx to CX, a travel of +dx: 20000 runs past the last picture and
    // -20000 back past the first.
    Motion(CX - drag.dx, CY, CX, CY, kRight);
    RunBatch();
    ASSERT_TRUE(browser_->filmStrip) << drag.dx;
    EXPECT_EQ(browser_->filmStrip->items.size(), 3u);
    EXPECT_EQ(browser_->currentImage, shown) << "nothing opens while it is held";
    shown = drag.shown;
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, CX, CY);
    RunBatch();
    EXPECT_FALSE(browser_->filmStrip) << drag.dx;
    // The picture the strip was moved to opens only on release.
    EXPECT_EQ(browser_->currentImage, drag.shown) << drag.dx;
    EXPECT_EQ(browser_->viewMode, ViewViewer);
  }
}

// A right drag in the viewer begun on a side list, which has the keyboard
// then, drags nothing and shows no film strip; afterwards the menu opens at
// the top edge and the list's rows follow the pointer.
TEST_F(DoubleClickTest, ARightDragBegunOnASideListInTheViewerLeavesNoFilmStrip) {
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) AddFile(0, 0, name);
  TheDB.AddTags(browser_->images[0]->GetId(), {u"dog"});
  browser_->OpenImage(0);
  // The middle of the first row of the list that this id test takes.
  auto rowPoint = [](const ListView& list, int x, bool (*wanted)(int id)) {
    for (int y = 0; y < H; ++y) {
      const int row = list.RowAt(static_cast<float>(x), static_cast<float>(y));
      if (row < 0 || !wanted(list.Row(row).id)) continue;
      return std::make_pair(row, y + list.Row(row).GetHeight() / 2);
    }
    ADD_FAILURE() << "no such row";
    return std::make_pair(-1, 0);
  };
  const struct {
    const char* what;
    bool fileList;
    bool (*pressed)(int id);
    bool (*hovered)(int id);
  } lists[] = {
      {"a file row", true, [](int id) { return id == 1; }, [](int id) { return id == 2; }},
      {"a tag list header", false, [](int id) { return id == SeparatorRow; }, [](int id) { return id >= 0; }},
  };
  for (const auto& c : lists) {
    SCOPED_TRACE(c.what);
    // Both lists are dropped first, so the case's list is the only one built.
    browser_->leftList.reset();
    browser_->rightList.reset();
    if (c.fileList)
      browser_->BuildFileList(0, false);
    else
      browser_->BuildTagList(false);
    const ListView& list = c.fileList ? *browser_->leftList : *browser_->rightList;
    // For the file list, x is 36 pixels in from the left edge; for the tag list, it is the middle
    // of a panel whose right side is 36 pixels in from the right edge.
    const int x = c.fileList ? 36 : W - 36 - list.PanelWidth() / 2;
    const int y = rowPoint(list, x, c.pressed).second;
    // The press, the drag across to the centre and down, and the release all run in one batch.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x, y);
    Motion(x, y, CX, y, kRight);
    Motion(CX, y, CX, CY, kRight);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, CX, CY);
    RunBatch();
    EXPECT_FALSE(browser_->filmStrip);
    EXPECT_EQ(browser_->canvas.dragMode, DragNone);
    EXPECT_EQ(browser_->currentImage, 0);

    // A move to y = 2 reaches the top edge and opens the main menu; the move back onto the list
    // closes it, and the list's hover follows the pointer to the wanted row.
    Motion(CX, CY, CX, 2, 0);
    RunBatch();
    EXPECT_FALSE(browser_->mainMenu.Closed()) << "the menu opens at the top edge";
    const auto [hovered, hoverY] = rowPoint(list, x, c.hovered);
    Motion(CX, 2, x, hoverY, 0);
    RunBatch();
    EXPECT_TRUE(browser_->mainMenu.Closed());
    EXPECT_EQ(list.hovered, hovered);
  }
}

TEST_F(DoubleClickTest, EnterOnAnEmptyLineOpensTheSelectedPictureAndLeavesTheViewer) {
  AddFile(0, 0, "a.jpg");
  AddFile(150, 0, "b.jpg").selected = true;
  const struct {
    const char* what;
    bool clearSelection;
    ViewMode mode;
    int current;
  } steps[] = {
      {"the selected picture opens", false, ViewViewer, 1},
      {"the viewer gives way to the canvas", false, ViewCanvas, 1},
      {"with nothing selected the picture shown last opens again", true, ViewViewer, 1},
  };
  for (const auto& step : steps) {
    if (step.clearSelection)
      for (Image* image : browser_->images) image->selected = false;
    // Enter with an empty line: the first press opens the selected b.jpg, the second leaves the
    // viewer, and with the selection cleared the third opens currentImage, still 1.
    Key(SDLK_RETURN, u'\r');
    RunBatch();
    EXPECT_EQ(browser_->viewMode, step.mode) << step.what;
    EXPECT_EQ(browser_->currentImage, step.current) << step.what;
  }
}

TEST_F(CanvasEventsTest, ThePointerAndTheArrowsNameThePictureInTheStatusLine) {
  Add(0, 0, "under.jpg");
  Add(150, 0, "right.jpg").selected = true;
  // The motion ends over under.jpg, and the status line names it even though right.jpg is
  // selected.
  Motion(CX + 10, CY, CX, CY, 0);
  RunBatch();
  EXPECT_EQ(browser_->statusText.GetText(), u"under.jpg");
  browser_->images[1]->selected = false;
  browser_->images[0]->selected = true;
  browser_->statusTime = 0;
  // Right from (0,0) selects the picture at (150,0), and the status line names it.
  Key(SDLK_RIGHT);
  RunBatch();
  EXPECT_TRUE(browser_->images[1]->selected);
  EXPECT_EQ(browser_->statusText.GetText(), u"right.jpg");
}

TEST_F(DoubleClickTest, TheStepKeysWalkThePicturesInTheViewer) {
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) AddFile(0, 0, name);
  browser_->OpenImage(0);
  const struct {
    SDLKey key;
    char16_t typed;
    int shown;
  } keys[] = {{SDLK_PAGEDOWN, 0, 1}, {SDLK_SPACE, u' ', 2}, {SDLK_SPACE, u' ', 0},
              {SDLK_BACKSPACE, u'\b', 2}, {SDLK_PAGEUP, 0, 1}};
  for (const auto& key : keys) {
    Key(key.key, key.typed);
    RunBatch();
    EXPECT_EQ(browser_->currentImage, key.shown) << key.key;
    EXPECT_EQ(browser_->viewMode, ViewViewer);
  }
}

// Keys that open other views, through the loop. A quit queued behind them
// must not cut the folder loads short: the folders hold fewer than the eight
// pictures after which a load looks at the queue.
class KeyViewsTest : public DoubleClickTest {
 protected:
  // A sub-folder of the test's folder with these pictures; its path.
  std::string Folder(const std::string& name, const std::vector<std::string>& pictures) {
    const std::string path = folder_.File(name);
    EXPECT_EQ(mkdir(path.c_str(), 0755), 0);
    // The pictures are 40 by 30 JPEGs written straight into the new folder.
    for (const std::string& picture : pictures) WriteJpeg(path + "/" + picture, JpegFixture(40, 30, 3));
    return path;
  }
  int FolderVisits(const std::string& path) {
    // Counts history rows of type 1 that link to the folder's path id.
    return TheDB.QueryInt("select count(*) from history where type=1 and link=%d",
                          TheDB.GetPathId(Utf8ToUtf16(path), false, false));
  }
  std::u16string Title() const { return browser_->titleText.GetText(); }
};

TEST_F(KeyViewsTest, CtrlShiftGATypedPathAndEnterOpenThatFolder) {
  const std::string trip = Folder("trip", {"x.jpg", "y.jpg"});
  // Ctrl+Shift+G opens the path field, the typed path fills it and Enter opens it, all in one
  // batch.
  Key(SDLK_g, 0, static_cast<SDLMod>(KMOD_LCTRL | KMOD_LSHIFT));
  Typed(trip);
  Key(SDLK_RETURN, u'\r');
  RunBatch();
  EXPECT_EQ(browser_->inputMode, InputNone);
  EXPECT_EQ(Title(), Utf8ToUtf16(trip));
  std::vector<std::string> names = ShownNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"x.jpg", "y.jpg"}));
  // Opening the folder adds one history row for it, and success leaves the status line empty.
  EXPECT_EQ(FolderVisits(trip), 1);
  EXPECT_EQ(browser_->statusText.GetText(), u"");
}

// What cannot be opened says why in the status line; the view stays. A path
// component that is a file and a link to itself fail even for root.
TEST_F(KeyViewsTest, ATypedLocationThatCannotBeOpenedSaysWhy) {
  folder_.Write("notes.txt", "x");
  // loop is a symbolic link to itself, so resolving it never ends.
  ASSERT_EQ(symlink("loop", folder_.File("loop").c_str()), 0);
  // A single 600-character component is longer than a file name may be.
  const std::string longPath = "/" + std::string(600, 'x');
  const struct {
    std::string typed, reason;
  } cases[] = {
      {folder_.File("notes.txt/pics"), "Not a directory"},
      {folder_.File("loop"), "Too many levels of symbolic links"},
      {longPath, "File name too long"},
      {folder_.File("missing"), "No such file or directory"},
  };
  browser_->titleText.SetText(u"before", false);
  for (const auto& c : cases) {
    // The loop starts from the field's text: a long path needs no typing.
    browser_->OpenInput(InputOpenPath, Utf8ToUtf16(c.typed));
    Key(SDLK_RETURN, u'\r');
    RunBatch();
    // The status text is Cannot open, then the path, then the system's own message for the error.
    EXPECT_EQ(Utf16ToUtf8(browser_->statusText.GetText()), "Cannot open " + c.typed + ": " + c.reason);
    // The title set before the loop stays, so no view changed.
    EXPECT_EQ(Title(), u"before") << c.typed;
    EXPECT_EQ(browser_->inputMode, InputNone) << c.typed;
  }
}

// Delete takes the selected pictures out of a search view and out of the
// view's stored links; the files stay.
TEST_F(KeyViewsTest, DeleteRemovesTheSelectedPicturesFromASearchView) {
  const std::string found = Folder("found", {"a.jpg", "b.jpg", "c.jpg"});
  browser_->titleText.SetText(u"fast: sea", false);
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
    browser_->AddResultImage(Utf8ToUtf16(found + "/" + name), u"fast: sea");
  // SaveLayout stores the three links under the view's title, which GetPathId then finds.
  browser_->SaveLayout(browser_->images, false, browser_->titleText.GetText());
  const int view = TheDB.GetPathId(u"fast: sea", true, false);
  ASSERT_EQ(TheDB.QueryInt("select count(*) from link_file_path where path=%d", view), 3);
  browser_->images[0]->selected = browser_->images[2]->selected = true;
  // Delete, with typed code 127, removes a.jpg and c.jpg from the view and from the stored links,
  // leaving one link; a.jpg stays on disk.
  Key(SDLK_DELETE, 127);
  RunBatch();
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"b.jpg"});
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where path=%d", view), 1);
  EXPECT_TRUE(FileExists(Utf8ToUtf16(found + "/a.jpg"), 0));
}

// Ctrl+E opens the folder of the picture shown last, although another is
// selected.
TEST_F(KeyViewsTest, CtrlEOpensTheCurrentPicturesFolder) {
  const std::string trip = Folder("trip", {"x.jpg"});
  const std::string home = Folder("home", {"y.jpg", "z.jpg"});
  browser_->titleText.SetText(u"fast: sea", false);
  browser_->AddResultImage(Utf8ToUtf16(trip + "/x.jpg"), u"fast: sea")->selected = true;
  browser_->AddResultImage(Utf8ToUtf16(home + "/y.jpg"), u"fast: sea");
  // currentImage points at y.jpg while x.jpg is selected; Ctrl+E follows currentImage and opens
  // home.
  browser_->currentImage = 1;
  Key(SDLK_e, 0, KMOD_LCTRL);
  RunBatch();
  EXPECT_EQ(Title(), Utf8ToUtf16(home));
  std::vector<std::string> names = ShownNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"y.jpg", "z.jpg"}));
  EXPECT_EQ(FolderVisits(home), 1);
  // The search view is pushed once onto the back stack.
  EXPECT_EQ(browser_->backStack.size(), 1u);
}

// A quick Alt+Left is released before the loop gets to it: the press still
// carries its Alt and goes Back, not one picture to the left.
TEST_F(KeyViewsTest, AltLeftWithItsReleaseQueuedGoesBack) {
  const std::string first = Folder("first", {"a.jpg"});
  const std::string second = Folder("second", {"b.jpg"});
  // The two loads in turn leave first on the back stack and second shown.
  browser_->LoadDirectory(Utf8ToUtf16(first + "/"), false);
  browser_->LoadDirectory(Utf8ToUtf16(second + "/"), false);
  // Alt goes down first, then Left with Alt set, and both releases are queued before the loop
  // runs.
  Key(SDLK_LALT, 0, KMOD_LALT);
  Key(SDLK_LEFT, 0, KMOD_LALT);
  KeyUp(SDLK_LEFT);
  KeyUp(SDLK_LALT);
  RunBatch();
  EXPECT_EQ(Title(), Utf8ToUtf16(first));
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"a.jpg"});
}

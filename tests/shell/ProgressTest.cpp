// The progress display of a long operation: its box and caption, Escape and
// quit requests, and Escape interrupting a statement through the library's
// progress handler while the screen is repainted from inside it. What was
// presented is read from the back buffer, which Mesa keeps across the swap
// (its front buffer reads back black).

#include "FrameFixture.h"

#include <sqlite3.h>

#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "images/Image.h"
#include "shell/Progress.h"
#include "util/Exceptions.h"
#include "views/ViewProgress.h"

namespace {

// Long enough that SQLite calls the progress handler many times.
const char* const kLongQuery =
    "with recursive n(i) as (select 1 union all select i+1 from n where i<100000000) "
    "select count(*) from n";

// The keys still queued, in order; the queue is emptied.
std::vector<SDLKey> QueuedKeys() {
  std::vector<SDLKey> keys;
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_KEYDOWN) keys.push_back(event.key.keysym.sym);
  return keys;
}

std::string Caption() {
  char* caption = nullptr;
  SDL_WM_GetCaption(&caption, nullptr);
  return caption ? caption : "";
}

class ProgressTest : public FrameTest {
 protected:
  // As if the last frame was drawn long ago.
  void MakeRepaintDue() { browser_->lastFrameTime = SDL_GetTicks() - 1000; }
};

}  // namespace

TEST_F(ProgressTest, RepaintShowsTheBoxAndNamesTheOperationInTheCaption) {
  // Above the box, in the top-left corner.
  AddPicture("red.jpg", 100, 100, {220, 30, 30}, -100, -90);
  ASSERT_TRUE(RenderUntilSettled());
  {
    Progress progress(*browser_, u"Loading directory", u"Loading directory...", 1, false);
    // The frame is read back where it was drawn, before any swap.
    progress.present = [] {};
    progress.message = u"holiday.jpg";
    MakeRepaintDue();
    EXPECT_FALSE(progress.Update());
    EXPECT_EQ(Caption(), "Lumisto - holiday.jpg");
    EXPECT_EQ(browser_->statusText.GetText(), u"Loading directory...");
    const Rgb centre = PixelAt(W / 2, H / 2);
    EXPECT_FALSE(Near(centre, GradientAt(H / 2), 30)) << "the box " << Describe(centre);
    const Rgb picture = PixelAt(W / 2 - 100, H / 2 - 100);
    EXPECT_TRUE(picture.r > 150 && picture.g < 90) << "the view under it " << Describe(picture);
  }
  EXPECT_EQ(Caption(), "Lumisto");
}

// A folder load or a layout save reports through the main screen's display
// while the main screen lives, and Escape stops it there too.
TEST_F(ProgressTest, ViewOperationsShowTheirProgressOnTheMainScreen) {
  {
    ViewProgress progress(u"Loading directory", u"Loading directory...", 1);
    MakeRepaintDue();
    EXPECT_FALSE(progress.Show(u"beach.jpg", -1));
    EXPECT_EQ(Caption(), "Lumisto - beach.jpg");
    MakeRepaintDue();
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(progress.Show(u"cliffs.jpg", 0.5f));
  }
  EXPECT_EQ(Caption(), "Lumisto");
}

// Within 200 ms of the last frame nothing is drawn and no key is looked at.
TEST_F(ProgressTest, UpdateSoonAfterAFrameLooksAtNothing) {
  Progress progress(*browser_, u"Saving layout", u"Saving layout", 0, false);
  browser_->Render(true, true, false);
  const Uint32 frame = browser_->lastFrameTime;
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(progress.Update());
  EXPECT_EQ(browser_->lastFrameTime, frame);
  EXPECT_EQ(QueuedKeys(), std::vector<SDLKey>{SDLK_ESCAPE});
}

// Escape and quit cancel and are taken; other keys wait, in order, behind
// what was queued; releases are not looked at. A quit is posted again, once,
// behind the keys, so that the program still ends after the operation.
TEST_F(ProgressTest, EscapeOrQuitCancelAndOtherKeysWait) {
  struct Case {
    std::vector<SDLKey> presses;
    int quits;
    bool cancel;
    std::vector<SDLKey> left;
  };
  const Case cases[] = {
      {{SDLK_a, SDLK_b}, 0, false, {SDLK_a, SDLK_b}},
      {{SDLK_a, SDLK_ESCAPE, SDLK_b}, 0, true, {SDLK_a, SDLK_b}},
      {{SDLK_c}, 1, true, {SDLK_c}},
      {{SDLK_c, SDLK_d}, 2, true, {SDLK_c, SDLK_d}},
  };
  for (const Case& c : cases) {
    Progress progress(*browser_, u"Searching", u"Searching, press ESC to stop...", 1, false);
    KeyUp(SDLK_ESCAPE);
    for (size_t i = 0; i < c.presses.size(); ++i) {
      Key(c.presses[i]);
      if (static_cast<int>(i) < c.quits) Quit();
    }
    MakeRepaintDue();
    EXPECT_EQ(progress.Update(), c.cancel);
    EXPECT_EQ(progress.QuitRequested(), c.quits > 0);
    // Only the keys and quits are looked at: the window system may queue
    // events of its own meanwhile (focus, pointer crossings, exposures).
    std::vector<SDLKey> keys;
    int quits = 0;
    bool keyAfterQuit = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_KEYDOWN) {
        keys.push_back(event.key.keysym.sym);
        keyAfterQuit |= quits > 0;
      }
      quits += event.type == SDL_QUIT;
    }
    EXPECT_EQ(keys, c.left);
    EXPECT_EQ(quits, c.quits > 0 ? 1 : 0);
    EXPECT_FALSE(keyAfterQuit) << "the quit comes after every key handed back";
  }
}

TEST_F(ProgressTest, EscapeInterruptsAStatementAndTheLibraryStaysConsistent) {
  Image* picture = AddPicture("red.jpg", 100, 100, {220, 30, 30}, -100, 0);
  ASSERT_TRUE(RenderUntilSettled());
  const int views = TheDB.QueryInt("select views from file where id=%d", picture->GetId());
  // Not drawn yet: the repaint inside the statement must not start loading it.
  Image* unloaded = AddPicture("blue.jpg", 100, 100, {30, 40, 220}, 100, 0);
  {
    Progress progress(*browser_, u"Searching", u"Searching, press ESC to stop...", 1, false);
    progress.InstallAsProgressHandler();
    Transaction transaction(TheDB);
    TheDB.Exec("update file set views=views+1 where id=%d", picture->GetId());
    Key(SDLK_a);
    Key(SDLK_ESCAPE);
    MakeRepaintDue();
    EXPECT_THROW(TheDB.QueryInt(kLongQuery), CWarningExp);
    EXPECT_EQ(Caption(), "Lumisto - Searching, press ESC to stop...");
    EXPECT_FALSE(Near(PixelAt(W / 2, H / 2), GradientAt(H / 2), 30)) << "the box was shown";
    EXPECT_FALSE(unloaded->hasTextures || unloaded->loading);
  }
  EXPECT_EQ(Caption(), "Lumisto");
  EXPECT_EQ(sqlite3_get_autocommit(TheDB.Connection()), 1) << "no transaction left open";
  EXPECT_EQ(TheDB.QueryInt("select views from file where id=%d", picture->GetId()), views);
  DBTable check = TheDB.QueryTable("pragma integrity_check");
  ASSERT_EQ(check.Rows(), 1);
  EXPECT_EQ(check.Text(0, 0), u"ok");
  EXPECT_EQ(QueuedKeys(), std::vector<SDLKey>{SDLK_a});
  // The handler went with the progress display.
  EXPECT_EQ(TheDB.QueryInt("select count(*) from (select 1 union select 2)"), 2);
}

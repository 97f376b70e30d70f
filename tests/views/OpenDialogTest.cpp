// The open dialog in the window, driven with queued keys.

#include "ViewsFixture.h"
#include "images/Image.h"

// The dialog starts in the folder on the screen; End and Enter choose its
// last picture, whose folder becomes the view with that picture current.
TEST_F(ViewsFixture, OpenDialogChoosesAPicture) {
  Jpeg("a.jpg", 40);
  Jpeg("b.jpg", 41);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  for (SDLKey key : {SDLK_END, SDLK_RETURN}) Key(key);
  browser.OpenFileDialog();
  EXPECT_EQ(browser.backStack.size(), 2u);
  ASSERT_NE(browser.currentImage, -1);
  EXPECT_EQ(browser.images[browser.currentImage], Shown("b.jpg"));
}

TEST_F(ViewsFixture, OpenDialogCancelledLoadsNothing) {
  Jpeg("a.jpg", 40);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  Key(SDLK_ESCAPE);
  browser.OpenFileDialog();
  EXPECT_EQ(browser.backStack.size(), 1u);
  EXPECT_EQ(browser.currentImage, -1);
}

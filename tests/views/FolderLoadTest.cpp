// Loading a folder into the view: what the view and the library hold after.

#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>

#include "ViewsFixture.h"
#include "canvas/CanvasView.h"
#include "canvas/Selection.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "platform/FileSystem.h"
#include "settings/Settings.h"
#include "support/MessageBoxLog.h"
#include "support/ScopedEnvironment.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

using Names = std::vector<std::string>;

Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST_F(ViewsFixture, FolderLoadBuildsThePicturesAndTheirRows) {
  const std::string a = Jpeg("a.jpg", 40);
  std::filesystem::copy_file(a, folder_.File("b.jpg"));
  Jpeg("C.JPG", 41);
  Png("d.png");
  folder_.Write("e.gif", "GIF89a");
  std::filesystem::create_directory(folder_.File("sub"));
  Browser& browser = Start();

  browser.LoadDirectory(Folder() + u"/", false);

  EXPECT_EQ(Sorted(ShownNames()), (Names{"C.JPG", "a.jpg", "b.jpg", "d.png"}));
  EXPECT_EQ(Utf16ToUtf8(browser.titleText.GetText()), folder_.Path());
  const int folderId = TheDB.GetPathId(Folder(), false, false);
  EXPECT_EQ(TheDB.GetPathName(folderId), Folder());
  EXPECT_EQ(Count("select count(*) from history"), 1);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from history where type=1 and link=%d", folderId), 1);
  EXPECT_EQ(Count("select count(*) from file"), 3);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where path=%d", folderId), 4);
  for (Image* image : browser.images) {
    EXPECT_EQ(TheDB.QueryInt("select modified from link_file_path where path=%d and name='%q'", folderId,
                             Utf16ToUtf8(image->FileName()).c_str()),
              GetFileModifiedTime(image->sourcePath))
        << Utf16ToUtf8(image->FileName());
  }
  EXPECT_EQ(browser.images.size(), 4u);
  EXPECT_TRUE(browser.loadThumbnails);
}

// A picture that cannot be read (here a pipe with a picture's name) is left
// out; the others load and the transaction commits.
TEST_F(ViewsFixture, UnreadablePictureIsSkipped) {
  Jpeg("good.jpg", 40);
  ASSERT_EQ(mkfifo(folder_.File("pipe.jpg").c_str(), 0644), 0);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  EXPECT_EQ(ShownNames(), Names{"good.jpg"});
  EXPECT_EQ(Count("select count(*) from link_file_path"), 1);
}

TEST_F(ViewsFixture, SubFoldersBecomeFolderItemsBeforeThePictures) {
  g_settings.SetInt(ShowDirectories, 1);
  Jpeg("top.jpg", 40);
  std::filesystem::create_directory(folder_.File("with"));
  std::filesystem::create_directory(folder_.File("without"));
  Jpeg("with/inner.jpg", 30);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);

  ASSERT_EQ(browser.images.size(), 3u);
  EXPECT_EQ(Utf16ToUtf8(browser.images[2]->FileName()), "top.jpg");
  Names items;
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(browser.images[i]->isFolder);
    items.push_back(Utf16ToUtf8(browser.images[i]->sourcePath));
  }
  EXPECT_EQ(Sorted(items), (Names{folder_.File("with/inner.jpg"), folder_.File("without/")}));
}

// A sub-folder's item shows the folder's first picture, but that picture was
// never opened: drawn, hovered, related, sorted by relation and forgotten
// again, the item leaves nothing of it in the library or the cache.
TEST_F(ViewsFixture, ASubFolderItemFilesNothingOfItsPicture) {
  g_settings.SetInt(ShowDirectories, 1);
  Jpeg("top.jpg", 400, 300);
  std::filesystem::create_directory(folder_.File("sub"));
  Jpeg("sub/inner.jpg", 410, 300);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  ASSERT_EQ(browser.images.size(), 2u);
  Image& item = *browser.images[0];
  ASSERT_TRUE(item.isFolder);
  ASSERT_TRUE(RenderUntilSettled());
  EXPECT_GT(item.loadedWidth, 0) << "the item shows its picture";
  // The pointer rests on the item: its panel shows.
  Uint32 now = 1000000;
  browser.ticks = [&now] { return now; };
  for (int y = 0; y < 240 && pointerY == 0; y += 4)
    for (int x = 0; x < 320 && pointerY == 0; x += 4)
      if (ImageAt(browser.Canvas(), static_cast<float>(x), static_cast<float>(y)) == 0) {
        pointerX = x;
        pointerY = y;
      }
  browser.EdgeHotSpot(pointerX);
  now += 1000;
  Frames(30);
  ASSERT_EQ(browser.canvas.hoverImage, 0);
  Key(SDLK_a, 0, KMOD_LCTRL);
  Key(SDLK_l, 0, KMOD_LCTRL);
  Key(SDLK_l, 0, KMOD_LALT);
  RunBatch();
  ASSERT_TRUE(RenderUntilSettled());
  Stop();

  EXPECT_EQ(Count("select count(*) from file"), 1);
  EXPECT_EQ(Count("select count(*) from link_file_path where name='inner.jpg'"), 0);
  EXPECT_EQ(Count("select count(*) from relation"), 0);
  EXPECT_EQ(ListFolder(library_.File("ThumbCache"), "*").size(), 1u);
}

// The command line's picture: the folder loads and the picture is the
// current one; a missing picture leaves no current picture.
TEST_F(ViewsFixture, FolderOpenedForAFile) {
  Jpeg("a.jpg", 40);
  Jpeg("b.jpg", 41);
  Browser& browser = Start();
  browser.LoadDirectory(Wide("b.jpg"), true);
  ASSERT_EQ(browser.images.size(), 2u);
  ASSERT_NE(browser.currentImage, -1);
  EXPECT_EQ(browser.images[browser.currentImage], Shown("b.jpg"));

  browser.LoadDirectory(Wide("missing.jpg"), true);
  EXPECT_EQ(browser.images.size(), 2u);
  EXPECT_EQ(browser.currentImage, -1);
}

// Pictures with remembered positions stay; newcomers form a block three
// thumbnail cells to the right of the rightmost, centred on them vertically.
TEST_F(ViewsFixture, NewPicturesArePlacedBesideRememberedOnes) {
  Jpeg("a.jpg", 40);
  Jpeg("b.jpg", 41);
  {
    Browser& browser = Start();
    browser.LoadDirectory(Folder() + u"/", false);
    Shown("a.jpg")->position = {0, 0};
    Shown("b.jpg")->position = {500, 200};
    browser.canvas.layoutChanged = true;
  }
  Stop();
  Jpeg("c.jpg", 42);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  Image* a = Shown("a.jpg");
  Image* b = Shown("b.jpg");
  Image* c = Shown("c.jpg");
  ASSERT_TRUE(a && b && c);
  EXPECT_FLOAT_EQ(a->position.x, 0);
  EXPECT_FLOAT_EQ(b->position.x, 500);
  EXPECT_FLOAT_EQ(b->position.y, 200);
  EXPECT_FLOAT_EQ(c->position.x, 500 + 3 * 100);
  EXPECT_FLOAT_EQ(c->position.y, 100);
  EXPECT_FLOAT_EQ(c->drawPosition.x, c->position.x);
}

// A load whose transaction fails leaves no picture in the view.
TEST_F(ViewsFixture, PicturesOfARolledBackLoadLeaveTheView) {
  Jpeg("a.jpg", 40);
  Jpeg("b.jpg", 41);
  Browser& browser = Start();
  MessageBoxLog boxes;
  ScopedEnvironmentVariable script("LUMISTO_MESSAGE_BOX_SCRIPT", folder_.Write("answers", "OK\n").c_str());
  // Every new link fails, so the load stops inside its transaction.
  TheDB.Exec("create trigger refuse before insert on link_file_path begin select raise(abort, 'no'); end");
  EXPECT_THROW(browser.LoadDirectory(Folder() + u"/", false), CExp);
  EXPECT_TRUE(browser.images.empty());
  EXPECT_EQ(Count("select count(*) from file"), 0);
  EXPECT_NE(boxes.Text().find("no"), std::string::npos);
  TheDB.Exec("drop trigger refuse");
}

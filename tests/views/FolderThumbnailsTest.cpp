// A folder's thumbnails decoded on worker threads end exactly as those the
// loading steps decode themselves: the same library rows, cache entries,
// sizes and colours, the same pictures in the same order, the same frame.

#include <GL/gl.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ViewsFixture.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "images/TextureTile.h"
#include "platform/FileSystem.h"
#include "platform/ProcessMemory.h"
#include "runtime/BackgroundJobs.h"
#include "support/PictureFixtures.h"
#include "support/ScopedDecodeWorkers.h"
#include "support/ScopedSettings.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"

namespace {

struct Outcome {
  std::vector<std::string> rows;               // the library's rows, one text each
  std::map<std::string, std::string> entries;  // the cache entries' bytes by name
  std::vector<std::string> pictures;           // the view in order: name, size, level, tiles
  std::vector<unsigned char> frame;            // the settled frame
};

void AddRows(const char* sql, std::vector<std::string>& rows) {
  const DBTable table = TheDB.QueryTable(sql);
  for (int row = 0; row < table.Rows(); ++row) {
    std::string text = sql;
    for (int column = 0; column < table.Columns(); ++column) {
      const char* cell = table.Cell(row, column);
      text += std::string(" | ") + (cell ? cell : "null");
    }
    rows.push_back(text);
  }
}

std::string Describe(const Image& picture) {
  std::string text = Utf16ToUtf8(picture.FileName()) + " " + std::to_string(picture.loadedWidth) + "x" +
                     std::to_string(picture.loadedHeight) + " level " + std::to_string(picture.level);
  for (const auto& tile : picture.tiles) {
    if (tile->kind != TileImage) continue;
    text += " (" + std::to_string(tile->x) + "," + std::to_string(tile->y) + " " + std::to_string(tile->width) +
            "x" + std::to_string(tile->height) + ")";
  }
  return text;
}

class FolderThumbnailsTest : public ViewsFixture {
 protected:
  // A folder of pictures of every kind the decoders take, one that ends early,
  // one whose decoding fails halfway and one that cannot be read at all. (Two pictures of one content would
  // differ: which of them reads the other's entry depends on when it starts.)
  void MakeFolder() {
    WriteJpeg(folder_.File("a.jpg"), JpegFixture(1001, 751, 3));
    JpegFixture progressive(800, 600, 3);
    progressive.progressive = true;
    WriteJpeg(folder_.File("b.jpg"), progressive);
    WriteJpeg(folder_.File("c.jpg"), JpegFixture(640, 480, 1));
    WriteJpeg(folder_.File("d.jpg"), JpegFixture(300, 200, 4));
    JpegFixture full(1200, 900, 3);
    full.fullChroma = true;
    full.quality = 70;
    WriteJpeg(folder_.File("e.jpg"), full);
    WritePng(folder_.File("f.png"), PngFixture(300, 60));
    PngFixture interlaced(200, 150);
    interlaced.interlaced = true;
    WritePng(folder_.File("g.png"), interlaced);
    WriteJpeg(folder_.File("whole.jpg"), JpegFixture(1000, 750, 3));
    const std::string bytes = ReadFileBytes(folder_.File("whole.jpg"));
    folder_.Write("h.jpg", bytes.substr(0, bytes.size() / 2));
    std::filesystem::remove(folder_.File("whole.jpg"));
    WriteJpeg(folder_.File("i.jpg"), progressive);
    folder_.Write("i.jpg", WithInvalidSecondScan(ReadFileBytes(folder_.File("i.jpg"))));
    folder_.Write("j.jpg", "");
  }

  // Progressive pictures: their decoders hold megabytes each.
  void MakeProgressivePictures() {
    for (int i = 0; i < 4; ++i) {
      JpegFixture progressive(2048 - 8 * i, 1536, 3);
      progressive.progressive = true;
      WriteJpeg(folder_.File("p" + std::to_string(i) + ".jpg"), progressive);
    }
  }

  // Freed memory the process still holds: what a trim of the heap gives back.
  static uint64_t FreedMemoryHeld() {
    const uint64_t before = PrivateResidentMemory();
    ReturnFreedHeapMemory();
    const uint64_t after = PrivateResidentMemory();
    return before > after ? before - after : 0;
  }

  // The folder opened in a new library and cache, its thumbnails decoded on
  // `workers` threads, frames drawn until nothing loads any more.
  Outcome Open(int workers) {
    ScopedDecodeWorkers decoders(workers);
    Stop();
    std::filesystem::remove(library_.File("lumisto.db"));
    std::filesystem::remove_all(library_.File("ThumbCache"));
    Browser& browser = Start();
    // No texture is trimmed: a trimmed thumbnail loads again from its entry,
    // and when that happens depends on the process's memory (a sanitizer's
    // shadow memory is enough), not on the decoding.
    settings_.Int(MaxMemoryUsage, 1 << 20);
    browser.LoadDirectory(Folder() + u"/", false);
    EXPECT_TRUE(RenderUntilSettled());
    browser.Render(true, true, false);

    Outcome outcome;
    AddRows("select id,hash,color,width,height,pixels,views from file order by id", outcome.rows);
    AddRows("select id,name,file,path,modified,x,y from link_file_path order by id", outcome.rows);
    AddRows("select id,name,parent,virtual,user from path order by id", outcome.rows);
    AddRows("select word,file from link_word_file order by id", outcome.rows);
    AddRows("select tag,file from link_tag_file order by id", outcome.rows);
    for (const std::string& name : ListFolder(library_.File("ThumbCache"), "*"))
      outcome.entries[name] = ReadFileBytes(library_.File("ThumbCache/" + name));
    for (const Image* picture : browser.images) outcome.pictures.push_back(Describe(*picture));
    outcome.frame.resize(320 * 240 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 320, 240, GL_RGB, GL_UNSIGNED_BYTE, outcome.frame.data());
    return outcome;
  }
};

TEST_F(FolderThumbnailsTest, WorkersLoadAFolderAsTheLoadingStepsDo) {
  MakeFolder();
  const Outcome steps = Open(0);
  const Outcome workers = Open(3);

  ASSERT_EQ(steps.pictures.size(), 8u) << "the pictures that fail leave the view";
  EXPECT_EQ(workers.pictures, steps.pictures);
  EXPECT_EQ(workers.rows, steps.rows);
  EXPECT_EQ(steps.entries.size(), 8u);
  EXPECT_EQ(workers.entries, steps.entries);
  EXPECT_TRUE(workers.frame == steps.frame) << "the settled frames differ";
}

// Between the pictures it draws, a frame takes the rows the workers have
// delivered since, so a picture drawn still empty may get its tiles later in
// the same frame. It is on screen all the same: over the memory budget, the
// trim at the frame's end must not take it away (and its load with it, to be
// decoded again) before the next frame shows it. Every picture here is on
// screen, so none may lose its textures (an unloaded picture has level 100).
TEST_F(FolderThumbnailsTest, PicturesOnScreenKeepTheTilesTheyGetBetweenDraws) {
  for (int i = 0; i < 40; ++i) Jpeg("p" + std::to_string(i) + ".jpg", 64 + i, 48);
  ScopedDecodeWorkers decoders(3);
  Browser& browser = Start();
  settings_.Int(MaxMemoryUsage, 0);
  browser.LoadDirectory(Folder() + u"/", false);
  bool settled = false;
  for (int frame = 0; frame < 500 && !settled; ++frame) {
    browser.Render(true, true, false);
    for (const Image* picture : browser.images)
      ASSERT_NE(picture->level, 100) << Utf16ToUtf8(picture->FileName()) << " trimmed after frame " << frame;
    settled = browser.canvas.redrawFlags == 0;
  }
  EXPECT_TRUE(settled);
  for (const Image* picture : browser.images) EXPECT_TRUE(picture->hasTextures) << Utf16ToUtf8(picture->FileName());
}

// (The sanitizers' allocator keeps memory its own way.)
#ifndef LUMISTO_SANITIZED
// While a folder loads, the working memory of its pictures is kept from one
// to the next (a progressive picture's decoder alone holds megabytes); once
// the load has ended, the view holds no more than it needs: nothing is left
// for a trim of the heap to give back.
TEST_F(FolderThumbnailsTest, TheMemoryAFolderLoadKeptGoesBackWhenItEnds) {
  MakeProgressivePictures();
  ScopedDecodeWorkers decoders(2);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  ASSERT_TRUE(RenderUntilSettled());
  for (const Image* picture : browser.images) ASSERT_TRUE(picture->hasTextures);

  EXPECT_LT(FreedMemoryHeld(), 2u << 20);
}

// Pictures that leave the screen in the middle of their loads take their next
// rows only when they are shown again, which may be never: the memory of the
// loads goes back all the same once no picture loads anything any more.
TEST_F(FolderThumbnailsTest, PicturesLeftInTheMiddleOfTheirLoadsKeepNoMemory) {
  MakeProgressivePictures();
  ScopedDecodeWorkers decoders(2);
  Browser& browser = Start();
  browser.LoadDirectory(Folder() + u"/", false);
  browser.canvas.camera.targetX = browser.canvas.camera.currentX = 1e6f;
  browser.Render(true, true, false);
  // As the frames of a load under way keep it, the memory of these loads is
  // kept from the start; the frames after see no picture of the view.
  KeepFreedMemory(true);
  for (Image* picture : browser.images) picture->LoadImageData(100, 100, true);
  for (int i = 0; i < 2000 && GetBackgroundJobCount() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(GetBackgroundJobCount(), 0);
  Frames(3);
  for (const Image* picture : browser.images) ASSERT_TRUE(picture->loading);
  EXPECT_LT(FreedMemoryHeld(), 2u << 20);
}
#endif

}  // namespace

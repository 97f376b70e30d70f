// Files deleted from a search view: gone from the library's folder too, so
// that nothing counts them any more, while what the library learnt of their
// content stays.

#include <filesystem>

#include "FileCommandsFixture.h"
#include "database/DBInterface.h"
#include "views/TagListRows.h"

namespace {

class DeletedPicturesTest : public FileCommandsFixture {};

}  // namespace

TEST_F(DeletedPicturesTest, FilesDeletedFromASearchLeaveTheirFolderAndTheCounts) {
  std::filesystem::create_directory(folder_.File("pics"));
  Jpeg("pics/alpha.jpg", 40);
  Jpeg("pics/bravo.jpg", 44);
  Jpeg("pics/charlie.jpg", 48);
  OpenFolder("pics");
  TheDB.GetTagId(u"zebra", false);
  SelectOnly("alpha.jpg");
  Shown("bravo.jpg")->selected = true;
  const int alpha = Shown("alpha.jpg")->GetId(), bravo = Shown("bravo.jpg")->GetId();
  Command(SDLK_t, KMOD_LCTRL, "zebra");
  auto popular = [] {
    Dump counts;
    for (const TagCount& entry : TheDB.GetTopTags()) counts.push_back(Utf16ToUtf8(CountLabel(entry)));
    return counts;
  };
  ASSERT_EQ(popular(), Dump{"zebra (2)"});

  Command(SDLK_f, KMOD_LCTRL, "zebra");
  ASSERT_EQ(Title(), "fast: zebra");
  ASSERT_EQ(Paths(), (Dump{folder_.File("pics/alpha.jpg"), folder_.File("pics/bravo.jpg")}));
  Answers("Yes\n");
  Key(SDLK_a, 0, KMOD_LCTRL);
  Key(SDLK_DELETE, 0, KMOD_LCTRL);
  RunBatch();
  ASSERT_EQ(Boxes(), Box("Delete files", "Delete selected files?", "YesNo", "Yes"));
  EXPECT_TRUE(browser_->images.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_.File("pics/alpha.jpg")));
  EXPECT_FALSE(std::filesystem::exists(folder_.File("pics/bravo.jpg")));

  const int pics = TheDB.GetPathId(Wide("pics"), false, false);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where path=%d", pics), 1);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where file in (%d,%d)", alpha, bravo), 0);
  // The library's tag lists are kept for the whole run: the next one counts.
  Stop();
  Start();
  EXPECT_EQ(popular(), Dump{});
  EXPECT_EQ(TheDB.QueryInt("select count(*) from file where id in (%d,%d)", alpha, bravo), 2);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_tag_file where file in (%d,%d)", alpha, bravo), 2);
}

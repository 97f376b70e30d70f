// Files deleted from a search view: gone from the library's folder too, and
// from every view waiting on the stacks, so that nothing counts them any more
// and nothing files them again, while what the library learnt of their
// content stays.

#include <filesystem>
#include <functional>

#include "FileCommandsFixture.h"
#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "views/TagListRows.h"

namespace {

class DeletedPicturesTest : public FileCommandsFixture {
 protected:
  static Dump Popular() {
    Dump counts;
    for (const TagCount& entry : TheDB.GetTopTags()) counts.push_back(Utf16ToUtf8(CountLabel(entry)));
    return counts;
  }
};

}  // namespace

TEST_F(DeletedPicturesTest, FilesDeletedFromASearchLeaveTheirFolderTheStackedViewsAndTheCounts) {
  const struct {
    const char* how;
    bool rolledBack;                // a transaction rolled back before: every id is asked again
    std::function<void()> before;   // in the folder, before the search
    std::function<void()> after;    // after the delete, before the exit
  } flows[] = {
      {"back to the folder, then another", false, [] {},
       [&] {
         Press(SDLK_LEFT, KMOD_LALT);
         ASSERT_EQ(Title(), folder_.File("pics"));
         EXPECT_EQ(ShownNames(), Dump{"charlie.jpg"});
         Command(SDLK_g, kCtrlShift, folder_.File("other"));
         ASSERT_EQ(Title(), folder_.File("other"));
       }},
      {"quit from the search, the folder arranged", false, [&] { Press(SDLK_o, KMOD_LCTRL); }, [] {}},
      {"after a rollback", true, [] {}, [] {}},
  };
  for (const auto& flow : flows) {
    SCOPED_TRACE(flow.how);
    StartAfresh({"pics", "other"});
    Jpeg("pics/alpha.jpg", 40);
    Jpeg("pics/bravo.jpg", 44);
    Jpeg("pics/charlie.jpg", 48);
    Jpeg("other/delta.jpg", 52);
    OpenFolder("pics");
    TheDB.GetTagId(u"zebra", false);
    SelectOnly("alpha.jpg");
    Shown("bravo.jpg")->selected = true;
    const int alpha = Shown("alpha.jpg")->GetId(), bravo = Shown("bravo.jpg")->GetId();
    Command(SDLK_t, KMOD_LCTRL, "zebra");
    ASSERT_EQ(Popular(), Dump{"zebra (2)"});
    flow.before();

    Command(SDLK_f, KMOD_LCTRL, "zebra");
    ASSERT_EQ(Title(), "fast: zebra");
    ASSERT_EQ(Paths(), (Dump{folder_.File("pics/alpha.jpg"), folder_.File("pics/bravo.jpg")}));
    if (flow.rolledBack) {
      Transaction undone(TheDB);
      TheDB.Exec("insert into tag (name) values ('undone')");
    }
    const std::string boxes = Boxes();
    Answers("Yes\n");
    Key(SDLK_a, 0, KMOD_LCTRL);
    Key(SDLK_DELETE, 0, KMOD_LCTRL);
    RunBatch();
    ASSERT_EQ(Boxes(), boxes + Box("Delete files", "Delete selected files?", "YesNo", "Yes"));
    EXPECT_TRUE(browser_->images.empty());
    EXPECT_FALSE(std::filesystem::exists(folder_.File("pics/alpha.jpg")));
    EXPECT_FALSE(std::filesystem::exists(folder_.File("pics/bravo.jpg")));
    ASSERT_FALSE(browser_->backStack.empty());
    EXPECT_EQ(browser_->backStack.back().images.size(), 1u);
    flow.after();

    // The library's tag lists are kept for the whole run: the next one counts.
    Restart();
    const int pics = TheDB.GetPathId(Wide("pics"), false, false);
    EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where path=%d", pics), 1);
    EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where file in (%d,%d)", alpha, bravo), 0);
    EXPECT_EQ(Popular(), Dump{});
    EXPECT_EQ(TheDB.QueryInt("select count(*) from file where id in (%d,%d)", alpha, bravo), 2);
    EXPECT_EQ(TheDB.QueryInt("select count(*) from link_tag_file where file in (%d,%d)", alpha, bravo), 2);
  }
}

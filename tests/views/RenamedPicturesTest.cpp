// Pictures renamed with Add prefix or moved with Move files, and pictures
// renamed by another program, as every search and a user view find them
// afterwards, and as their folder shows them again.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "FileCommandsFixture.h"
#include "database/DBInterface.h"

namespace {

class RenamedPicturesTest : public FileCommandsFixture {
 protected:
  // Found: whatever the command showed said how many.
  bool Found(size_t count) const { return Status() == "Found " + std::to_string(count) + " files."; }
  std::vector<std::string> SortedNames() const {
    std::vector<std::string> names = ShownNames();
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace

// Three pictures tagged "zebra" and kept in the user view "Zebras"; then one
// is renamed with Add prefix and one is moved into a folder Lumisto never
// opened. Every search finds all three where they are now, the user view
// shows them at their places, and the first folder shows the renamed picture
// where it stood.
TEST_F(RenamedPicturesTest, RenamedAndMovedPicturesAreFoundWhereTheyAreNow) {
  for (const char* made : {"pics", "sorted"}) std::filesystem::create_directory(folder_.File(made));
  Jpeg("pics/alpha.jpg", 40);
  Jpeg("pics/bravo.jpg", 44);
  Jpeg("pics/charlie.jpg", 48);
  OpenFolder("pics");
  TheDB.GetTagId(u"zebra", false);
  for (Image* image : browser_->images) image->selected = true;
  Command(SDLK_t, KMOD_LCTRL, "zebra");
  ASSERT_EQ(TheDB.QueryInt("select count(*) from link_tag_file"), 3);
  const std::pair<const char*, CanvasPoint> places[] = {
      {"alpha.jpg", {0, 0}}, {"bravo.jpg", {300, 0}}, {"charlie.jpg", {0, 200}}};
  for (const auto& place : places) Shown(place.first)->position = place.second;
  browser_->canvas.layoutChanged = true;

  ASSERT_TRUE(browser_->Search({u"zebra"}, true, true));
  browser_->RenameView(u"Zebras", true);
  browser_->namedView = true;
  for (const auto& place : places) Shown(place.first)->position = {place.second.y, place.second.x};
  browser_->canvas.layoutChanged = true;
  browser_->GoBack();

  SelectOnly("bravo.jpg");
  Command(SDLK_p, KMOD_LCTRL, "renamed_");
  SelectOnly("charlie.jpg");
  Command(SDLK_m, KMOD_LCTRL, folder_.File("sorted"));
  EXPECT_EQ(Boxes(), "");
  const Dump expected = {folder_.File("pics/alpha.jpg"), folder_.File("pics/renamed_bravo.jpg"),
                         folder_.File("sorted/charlie.jpg")};
  ASSERT_TRUE(std::filesystem::exists(expected[1]) && std::filesystem::exists(expected[2]));
  // The user view waiting on the forward stack knows them there too.
  ASSERT_EQ(browser_->forwardStack.size(), 1u);
  Dump stacked;
  for (const Image* image : browser_->forwardStack[0].images) {
    EXPECT_EQ(image->path, image->sourcePath);
    stacked.push_back(Utf16ToUtf8(image->path));
  }
  std::sort(stacked.begin(), stacked.end());
  EXPECT_EQ(stacked, expected);

  const struct {
    const char* what;
    std::function<void()> search;
    Dump found;
  } searches[] = {
      {"tags only", [&] { browser_->Search({u"zebra"}, true, true); }, expected},
      {"tag index", [&] { browser_->SearchIndex({u"zebra"}, false); }, expected},
      {"deep tag", [&] { Command(SDLK_f, kCtrlShift, "tag:zebra"); }, expected},
      {"fast alpha", [&] { Command(SDLK_f, KMOD_LCTRL, "alpha"); }, {expected[0]}},
      {"fast renamed", [&] { Command(SDLK_f, KMOD_LCTRL, "renamed"); }, {expected[1]}},
      {"fast charlie", [&] { Command(SDLK_f, KMOD_LCTRL, "charlie"); }, {expected[2]}},
      {"deep alpha", [&] { Command(SDLK_f, kCtrlShift, "alpha"); }, {expected[0]}},
      {"deep renamed", [&] { Command(SDLK_f, kCtrlShift, "renamed"); }, {expected[1]}},
      {"deep charlie", [&] { Command(SDLK_f, kCtrlShift, "charlie"); }, {expected[2]}},
  };
  for (const auto& search : searches) {
    SCOPED_TRACE(search.what);
    browser_->SetStatus(u"", true);
    search.search();
    ASSERT_TRUE(Found(search.found.size())) << Status();
    EXPECT_EQ(Paths(), search.found);
  }

  Command(SDLK_g, KMOD_LCTRL, "Zebras");
  EXPECT_EQ(Title(), "Zebras");
  EXPECT_EQ(Paths(), expected);
  const CanvasPoint alpha = PositionOf("alpha.jpg");
  EXPECT_FLOAT_EQ(PositionOf("renamed_bravo.jpg").y - alpha.y, 300);
  EXPECT_FLOAT_EQ(PositionOf("charlie.jpg").x - alpha.x, 200);

  OpenFolder("pics");
  EXPECT_EQ(Paths(), (Dump{expected[0], expected[1]}));
  EXPECT_FLOAT_EQ(PositionOf("renamed_bravo.jpg").x - PositionOf("alpha.jpg").x, 300);
  EXPECT_FLOAT_EQ(PositionOf("renamed_bravo.jpg").y - PositionOf("alpha.jpg").y, 0);
  EXPECT_TRUE(Shown("renamed_bravo.jpg")->positionStored);
}

// Picture b of folder p lies where n1 lies in folder n, and is moved into n;
// then p is left in each way a view can be left. n shows b as a new picture
// beside its own, which stay where they were. In p, the picture renamed with
// Add prefix and the one moved out and back keep their places.
TEST_F(RenamedPicturesTest, APictureMovedOutOfAFolderViewLeavesItsPlaceBehind) {
  const struct {
    const char* how;
    std::function<void()> leave;  // leaves p; n is opened afterwards
  } ways[] = {
      {"opening n", [] {}},
      {"Back and Forward", [&] { BackAndForward("n", "p"); }},
      {"quitting", [&] { Restart(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    StartAfresh({"n", "p", "sorted"});
    Jpeg("n/n1.jpg", 40);
    Jpeg("n/n2.jpg", 44);
    Jpeg("p/b.jpg", 48);
    Jpeg("p/c.jpg", 52);
    Jpeg("p/d.jpg", 56);
    OpenFolder("n");
    Shown("n1.jpg")->position = {0, 0};
    Shown("n2.jpg")->position = {300, 0};
    OpenFolder("p");
    Shown("b.jpg")->position = {0, 0};
    Shown("c.jpg")->position = {300, 0};
    Shown("d.jpg")->position = {0, 200};

    SelectOnly("b.jpg");
    Command(SDLK_m, KMOD_LCTRL, folder_.File("n"));
    SelectOnly("c.jpg");
    Command(SDLK_p, KMOD_LCTRL, "x_");
    SelectOnly("d.jpg");
    Command(SDLK_m, KMOD_LCTRL, folder_.File("sorted"));
    Command(SDLK_m, KMOD_LCTRL, folder_.File("p"));
    ASSERT_EQ(Paths(), (Dump{folder_.File("n/b.jpg"), folder_.File("p/d.jpg"), folder_.File("p/x_c.jpg")}));
    if (std::string(way.how) == "quitting") {
      // Only a changed layout is saved at exit.
      Key(SDLK_o, 0, KMOD_LCTRL);
      RunBatch();
      ASSERT_TRUE(browser_->canvas.layoutChanged);
    }
    const CanvasPoint c = PositionOf("x_c.jpg"), d = PositionOf("d.jpg");
    way.leave();
    Command(SDLK_g, kCtrlShift, folder_.File("n"));

    ASSERT_EQ(Title(), folder_.File("n"));
    ASSERT_EQ(SortedNames(), (std::vector<std::string>{"b.jpg", "n1.jpg", "n2.jpg"}));
    EXPECT_FALSE(Shown("b.jpg")->positionStored);
    for (Image* one : browser_->images)
      for (Image* other : browser_->images)
        if (one != other) {
          EXPECT_FALSE(one->position.x == other->position.x && one->position.y == other->position.y)
              << Utf16ToUtf8(one->FileName()) << " lies on " << Utf16ToUtf8(other->FileName());
        }
    EXPECT_FLOAT_EQ(PositionOf("n2.jpg").x - PositionOf("n1.jpg").x, 300);
    EXPECT_FLOAT_EQ(PositionOf("n2.jpg").y - PositionOf("n1.jpg").y, 0);

    Command(SDLK_g, kCtrlShift, folder_.File("p"));
    ASSERT_EQ(SortedNames(), (std::vector<std::string>{"d.jpg", "x_c.jpg"}));
    EXPECT_TRUE(Shown("x_c.jpg")->positionStored);
    EXPECT_TRUE(Shown("d.jpg")->positionStored);
    EXPECT_FLOAT_EQ(PositionOf("x_c.jpg").x - PositionOf("d.jpg").x, c.x - d.x);
    EXPECT_FLOAT_EQ(PositionOf("x_c.jpg").y - PositionOf("d.jpg").y, c.y - d.y);
  }
}

// A picture stored in two folders, one copy renamed by another program while
// Lumisto was not running: every search still finds it at the copy that kept
// its name, and leaves it out once neither is where the library knows it.
TEST_F(RenamedPicturesTest, APictureRenamedByAnotherProgramIsFoundAtItsOtherCopy) {
  const struct {
    const char* renamed;  // the copies renamed between the two runs
    const char* kept;     // where every search finds the picture then; "" nowhere
  } cases[] = {
      {"one", "two"},
      {"two", "one"},
      {"one two", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renamed);
    StartAfresh({"one", "two"});
    for (const std::string copy : {"one", "two"}) {
      Jpeg(copy + "/pelican.jpg", 52);
      OpenFolder(copy);
    }
    ASSERT_EQ(TheDB.QueryInt("select count(distinct file) from link_file_path"), 1);
    TheDB.AddTags(browser_->images[0]->GetId(), {u"seabird"});
    ASSERT_TRUE(browser_->Search({u"pelican"}, false, true));
    browser_->RenameView(u"Birds", true);
    browser_->namedView = true;
    browser_->GoBack();
    Stop();
    for (const std::string copy : {"one", "two"}) {
      if (std::string(c.renamed).find(copy) == std::string::npos) continue;
      ASSERT_EQ(std::rename(folder_.File(copy + "/pelican.jpg").c_str(), folder_.File(copy + "/other.jpg").c_str()),
                0);
    }
    Start();
    g_runtime.ImageLoadChunk = 0;
    const Dump found = *c.kept ? Dump{folder_.File(std::string(c.kept) + "/pelican.jpg")} : Dump{};
    const struct {
      const char* what;
      std::function<void()> search;
    } searches[] = {
        {"tags only", [&] { browser_->Search({u"seabird"}, true, true); }},
        {"tag index", [&] { browser_->SearchIndex({u"seabird"}, false); }},
        {"fast", [&] { browser_->Search({u"pelican"}, false, false); }},
        {"deep", [&] { browser_->Search({u"pelican"}, false, true); }},
    };
    for (const auto& search : searches) {
      SCOPED_TRACE(search.what);
      search.search();
      EXPECT_EQ(Status(), found.empty() ? "No files found." : "Found 1 files.");
      if (!found.empty()) {
        EXPECT_EQ(Paths(), found);
      }
    }
    browser_->SetStatus(u"", true);
    browser_->OpenViewByName(u"Birds");
    EXPECT_EQ(Title() == "Birds", !found.empty());
    if (!found.empty()) {
      EXPECT_EQ(Paths(), found);
    }
  }
}

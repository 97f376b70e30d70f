// Searches and stored views as a user reaches them, on a folder of three
// pictures: Ctrl+F, "dog" and Enter run a fast search; Ctrl+Shift+F, "cat"
// and Enter a deep one, whose view Ctrl+R renames "Cats" before Alt+Left
// goes back; Ctrl+G, "cats" and Enter open that view again; Ctrl+H opens the
// History list, and a click on its first row opens that place once more.
// When the program ends, the library holds each visit.

#include <unistd.h>

#include <string>
#include <vector>

#include "ProgramOnPictures.h"
#include "database/DBInterface.h"
#include "util/TextConversion.h"

namespace {

bool White(const Screenshot::Rgb& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

int WhiteAcross(const Screenshot& shot, int y) {
  int white = 0;
  for (int x = 16; x < 200; ++x) white += White(shot.At(x, y));
  return white;
}

// The middle of the first band of white text on the left-hand list's panel
// (its title is red); -1 when there is none.
int FirstRowOfTheLeftList(const Screenshot& shot) {
  int y = 0;
  while (y < kHeight && WhiteAcross(shot, y) == 0) ++y;
  const int top = y;
  while (y < kHeight && WhiteAcross(shot, y) > 0) ++y;
  return top < kHeight ? (top + y) / 2 : -1;
}

// The history rows of one type, as the names of the places, oldest first.
std::vector<std::string> Visits(DBInterface& library, int type) {
  std::vector<std::string> names;
  DBTable rows = library.QueryTable("select link from history where type=%d order by id", type);
  for (int i = 0; i < rows.Rows(); ++i) names.push_back(Utf16ToUtf8(library.GetPathName(rows.Int(i, 0))));
  return names;
}

}  // namespace

TEST(SearchViewsTest, SearchesAndStoredViewsFromTheKeyboardAndTheHistoryList) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  ProgramOnPictures program({"dog.jpg", "cat.jpg", "bird.jpg"}, "");
  ASSERT_TRUE(program.Shown()) << program.Seen();

  // A field opened, the text typed and entered; each visit a second after
  // the one before, so that the History list orders them.
  auto enter = [&](const std::string& field, const std::string& text, const std::string& png) {
    program.Keys({field});
    program.Type(text);
    program.Keys({"Return"});
    sleep(1);
    program.Capture(png);
  };
  enter("ctrl+f", "dog", "fast-search.png");
  enter("ctrl+shift+f", "cat", "deep-search.png");
  // The rename field starts with the view's title.
  program.Keys({"ctrl+r"});
  program.Xdotool({"key", "--repeat", "12", "--delay", "30", "BackSpace"});
  program.Type("Cats");
  program.Keys({"Return", "alt+Left"});
  enter("ctrl+g", "cats", "user-view.png");

  // The list slides in: its first row is clicked once two screenshots in a
  // row show it alike.
  program.Keys({"ctrl+h"});
  int row = -1, white = -1;
  const bool settled = Eventually([&] {
    const Screenshot shot = program.Capture();
    const int now = FirstRowOfTheLeftList(shot), across = now > 0 ? WhiteAcross(shot, now) : -1;
    const bool same = now > 0 && now == row && across == white;
    row = now;
    white = across;
    return same;
  });
  program.Capture("history.png");
  ASSERT_TRUE(settled) << "the History list never showed" << program.Seen();
  program.Xdotool({"mousemove", "60", std::to_string(row), "click", "1"});
  usleep(1000000);
  program.Capture("reopened.png");

  EXPECT_TRUE(program.Quit());
  EXPECT_EQ(program.Boxes(), "");
  DBInterface library;
  library.OpenFile(Utf8ToUtf16(program.LibraryPath()));
  EXPECT_EQ(Visits(library, HistorySearch), (std::vector<std::string>{"fast: dog", "deep: cat"}));
  // Once by its name, once from the History list, whose first row it was.
  EXPECT_EQ(Visits(library, HistoryView), (std::vector<std::string>{"Cats", "Cats"}));
  const int cats = library.QueryInt("select id from path where name='Cats' and virtual and user");
  ASSERT_NE(cats, 0);
  EXPECT_EQ(library.QueryInt("select count(*) from link_file_path where path=%d", cats), 1);
}

// Tag rows dragged in the real program, on a folder of three pictures (red
// a.jpg, green b.jpg, blue c.jpg) whose IPTC keywords name the tags; the tag
// list is opened at the right edge, the questions are answered by the box
// script, and what the drags did is read from the library and the files once
// the program has ended.
//
// On the canvas, with "cat" on a.jpg and "cat" and "dog" on b.jpg: the "cat"
// row dragged onto c.jpg's thumbnail, then the "dog" row onto the "cat" row,
// OK: every picture carries "cat" alone and "dog" points to "cat"; the "cat"
// row dragged in one quick motion onto c.jpg tags it too. In the viewer, on
// c.jpg carrying "cat" and "dog", its "dog" row dropped on its "cat" row
// combines them.

#include <unistd.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ProgramOnPictures.h"
#include "TagWrittenBack.h"
#include "database/DBInterface.h"
#include "support/IptcFixtures.h"
#include "support/IptcJpeg.h"
#include "util/TextConversion.h"

namespace {

// The list's panel lies within this many pixels of the right edge, its
// scroll bar (a white thumb) within the last 28.
constexpr int kPanel = 240, kScrollBar = 28;

bool White(const Screenshot::Rgb& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

// The middles of the rows under the list's first separator line (the
// "View" section), from the top: a separator is a white line across the
// panel, a row a band of lines holding some white text.
std::vector<int> ViewRows(const Screenshot& shot) {
  auto whiteAcross = [&](int y) {
    int white = 0;
    for (int x = kWidth - kPanel; x < kWidth - kScrollBar; ++x) white += White(shot.At(x, y));
    return white;
  };
  int y = 0;
  while (y < kHeight && whiteAcross(y) < 150) ++y;
  while (y < kHeight && whiteAcross(y) >= 150) ++y;
  std::vector<int> rows;
  while (y < kHeight && whiteAcross(y) < 150) {
    if (whiteAcross(y) == 0) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < kHeight && whiteAcross(y) > 0 && whiteAcross(y) < 150) ++y;
    rows.push_back((top + y) / 2);
  }
  // The last band is the next separator's title.
  if (!rows.empty()) rows.pop_back();
  return rows;
}

// The middle of the blue picture's thumbnail left of the list; (-1, -1)
// when too little of it shows.
std::pair<int, int> BlueThumbnail(const Screenshot& shot) {
  long sumX = 0, sumY = 0, count = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth - kPanel; ++x) {
      const Screenshot::Rgb p = shot.At(x, y);
      if (p.b > 180 && p.r < 80 && p.g < 80) {
        sumX += x;
        sumY += y;
        ++count;
      }
    }
  if (count < 200) return {-1, -1};
  return {static_cast<int>(sumX / count), static_cast<int>(sumY / count)};
}

struct TagListShot {
  std::vector<int> rows;
  std::pair<int, int> blue;
};

// What the tag list and the pictures beside it show once nothing moves any
// more (a zoom, the list's slide-in): two screenshots in a row find the same
// rows and the same thumbnail. The screen is kept as png.
TagListShot SettledTagList(ProgramOnPictures& program, const std::string& png) {
  TagListShot last{{}, {-2, -2}};
  Eventually([&] {
    const Screenshot shot = program.Capture();
    const TagListShot now{ViewRows(shot), BlueThumbnail(shot)};
    const bool same = !now.rows.empty() && now.rows == last.rows && now.blue == last.blue;
    last = now;
    return same;
  });
  program.Capture(png);
  return last;
}

const char kCombined[] = "Combine tags\tCombine tags? This will make 'dog' point to 'cat'.\tOKCancel\tOK\n";

void AddKeywords(const ProgramOnPictures& program, const std::string& name, const std::vector<std::string>& keywords) {
  std::string datasets;
  for (const std::string& keyword : keywords) datasets += IptcDataset(2, 25, keyword);
  program.Root().Write("pictures/" + name, WithApp13(ReadFileBytes(program.File(name)), PhotoshopBlock(&datasets)));
}

// The program on a.jpg with "cat" and b.jpg with "cat" and "dog", zoomed out
// toward the left so that no thumbnail lies under the tag list, which is
// opened; the list's "View" rows and c.jpg's thumbnail beside it are found
// on the screen.
struct CanvasWithTagList {
  explicit CanvasWithTagList(const std::string& answers)
      : program({"a.jpg", "b.jpg", "c.jpg"}, answers, [](const ProgramOnPictures& p) {
          AddKeywords(p, "a.jpg", {"cat"});
          AddKeywords(p, "b.jpg", {"cat", "dog"});
        }) {
    if (!program.Shown()) return;
    program.Xdotool({"mousemove", "100", std::to_string(kHeight / 2), "click", "5", "click", "5"});
    program.Xdotool({"mousemove", std::to_string(kWidth - 2), std::to_string(kHeight / 2), "click", "1"});
    const TagListShot list = SettledTagList(program, "tag-list.png");
    rows = list.rows;
    std::tie(blueX, blueY) = list.blue;
  }

  ProgramOnPictures program;
  std::vector<int> rows;
  int blueX = -1, blueY = -1;
};

// A row pressed, moved a few pixels within it, carried to the row at toY
// and released there; the screenshot, when named, is taken before the release.
// The combination asks first: its box, answered and logged, is waited for.
void DragRowOntoRow(ProgramOnPictures& program, int fromY, int toY, const std::string& shot = "") {
  const std::string rowX = std::to_string(kWidth - kPanel / 2);
  program.Xdotool({"mousemove", rowX, std::to_string(fromY), "mousedown", "1"});
  program.Xdotool({"mousemove", std::to_string(kWidth - kPanel / 2 - 3), std::to_string(fromY)});
  program.Xdotool({"mousemove", rowX, std::to_string(toY)});
  if (!shot.empty()) program.Capture(shot);
  program.Xdotool({"mouseup", "1"});
}

}  // namespace

TEST(TagRowDropTest, ARowDroppedOnAThumbnailTagsItAndOnAnotherRowCombinesTheTags) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  CanvasWithTagList screen("OK\n");
  ProgramOnPictures& program = screen.program;
  ASSERT_TRUE(program.Shown()) << program.Seen();
  const std::vector<int>& rows = screen.rows;
  ASSERT_EQ(rows.size(), 2u) << "the list's \"View\" rows cat (2) and dog (1) never showed" << program.Seen();
  ASSERT_GE(screen.blueX, 0) << "c.jpg's thumbnail is not to be seen beside the list" << program.Seen();
  const std::string rowX = std::to_string(kWidth - kPanel / 2);

  // "cat" onto c.jpg.
  program.Xdotool({"mousemove", rowX, std::to_string(rows[0]), "mousedown", "1"});
  program.Xdotool({"mousemove", std::to_string(kWidth - kPanel / 2 - 3), std::to_string(rows[0])});
  program.Xdotool({"mousemove", std::to_string(screen.blueX + 20), std::to_string(screen.blueY)});
  program.Xdotool({"mousemove", std::to_string(screen.blueX), std::to_string(screen.blueY)});
  program.Capture("dragging.png");
  program.Xdotool({"mouseup", "1"});
  usleep(700000);

  // "dog" onto "cat": the list counts cat three times now, its rows in place.
  const Screenshot tagged = program.Capture("tagged.png");
  ASSERT_EQ(ViewRows(tagged), rows);
  DragRowOntoRow(program, rows[1], rows[0]);
  EXPECT_TRUE(Eventually([&] { return program.Boxes() == kCombined; })) << program.Boxes() << program.Seen();
  program.Capture("combined.png");
  EXPECT_TRUE(program.Quit());

  DBInterface library;
  library.OpenFile(Utf8ToUtf16(program.LibraryPath()));
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
    SCOPED_TRACE(name);
    ExpectTagAlone(library, program.File(name), "cat");
  }
  EXPECT_EQ(library.GetTagId(u"dog", true), library.GetTagId(u"cat", false));
}

// The press on the row, then one motion straight onto the thumbnail: the
// first motion event is already far off the row.
TEST(TagRowDropTest, ARowDraggedInOneQuickMotionOntoAThumbnailTagsIt) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  CanvasWithTagList screen("");
  ProgramOnPictures& program = screen.program;
  ASSERT_TRUE(program.Shown()) << program.Seen();
  ASSERT_EQ(screen.rows.size(), 2u) << "the list's \"View\" rows cat (2) and dog (1) never showed"
                                   << program.Seen();
  ASSERT_GE(screen.blueX, 0) << "c.jpg's thumbnail is not to be seen beside the list" << program.Seen();

  program.Xdotool({"mousemove", std::to_string(kWidth - kPanel / 2), std::to_string(screen.rows[0]), "mousedown", "1"});
  program.Xdotool({"mousemove", std::to_string(screen.blueX), std::to_string(screen.blueY), "mouseup", "1"});
  usleep(700000);
  program.Capture("quick-drop.png");
  EXPECT_EQ(program.Boxes(), "");
  EXPECT_TRUE(program.Quit());

  DBInterface library;
  library.OpenFile(Utf8ToUtf16(program.LibraryPath()));
  ExpectTagAlone(library, program.File("c.jpg"), "cat");
}

// c.jpg opened in the viewer, where the list's first section holds its tags,
// cat and dog: "dog" carried over "cat" and released there is combined into it.
TEST(TagRowDropTest, InTheViewerARowDroppedOnAnotherRowCombinesTheTags) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  ProgramOnPictures program({"a.jpg", "b.jpg", "c.jpg"}, "OK\n", [](const ProgramOnPictures& p) {
    AddKeywords(p, "a.jpg", {"cat"});
    AddKeywords(p, "c.jpg", {"cat", "dog"});
  });
  ASSERT_TRUE(program.Shown()) << program.Seen();
  const auto [blueX, blueY] = BlueThumbnail(program.Capture());
  ASSERT_GE(blueX, 0) << "c.jpg's thumbnail is not to be seen" << program.Seen();
  program.Xdotool({"mousemove", std::to_string(blueX), std::to_string(blueY), "click", "1"});
  program.Keys({"Return"});
  ASSERT_TRUE(Eventually([&] { return program.FocusedWindowName() == "c.jpg - Lumisto"; }))
      << "the viewer never showed c.jpg" << program.Seen();
  program.Xdotool({"mousemove", std::to_string(kWidth - 2), std::to_string(kHeight / 2), "click", "1"});
  const std::vector<int> rows = SettledTagList(program, "viewer-tag-list.png").rows;
  ASSERT_EQ(rows.size(), 2u) << "the list's \"Image\" rows cat and dog never showed" << program.Seen();

  DragRowOntoRow(program, rows[1], rows[0], "viewer-dragging.png");
  EXPECT_TRUE(Eventually([&] { return program.Boxes() == kCombined; })) << program.Boxes() << program.Seen();
  program.Capture("viewer-combined.png");
  EXPECT_TRUE(program.Quit());

  DBInterface library;
  library.OpenFile(Utf8ToUtf16(program.LibraryPath()));
  EXPECT_EQ(library.GetTagId(u"dog", true), library.GetTagId(u"cat", false));
  ExpectTagAlone(library, program.File("c.jpg"), "cat");
}

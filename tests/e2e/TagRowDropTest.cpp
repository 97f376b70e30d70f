// Tag rows dragged in the real program: on a folder of three pictures, a.jpg
// with the IPTC keyword "cat" and b.jpg with "cat" and "dog", the tag list is
// opened at the right edge; the "cat" row is dragged onto c.jpg's thumbnail,
// then the "dog" row onto the "cat" row, the question answered OK by the box
// script. When the program ends, every picture carries "cat" alone, in the
// library and as its keyword, and "dog" points to "cat".

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "ProgramOnPictures.h"
#include "database/DBInterface.h"
#include "database/FileDigest.h"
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

void AddKeywords(const ProgramOnPictures& program, const std::string& name, const std::vector<std::string>& keywords) {
  std::string datasets;
  for (const std::string& keyword : keywords) datasets += IptcDataset(2, 25, keyword);
  program.Root().Write("pictures/" + name, WithApp13(ReadFileBytes(program.File(name)), PhotoshopBlock(&datasets)));
}

}  // namespace

TEST(TagRowDropTest, ARowDroppedOnAThumbnailTagsItAndOnAnotherRowCombinesTheTags) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  const std::vector<std::string> names = {"a.jpg", "b.jpg", "c.jpg"};
  ProgramOnPictures program(names, "OK\n", [](const ProgramOnPictures& p) {
    AddKeywords(p, "a.jpg", {"cat"});
    AddKeywords(p, "b.jpg", {"cat", "dog"});
  });
  ASSERT_TRUE(program.Shown()) << program.Errors();

  // Zoomed out toward the left, so that no thumbnail lies under the list.
  program.Xdotool({"mousemove", "100", std::to_string(kHeight / 2), "click", "5", "click", "5"});
  usleep(1000000);
  program.Xdotool({"mousemove", std::to_string(kWidth - 2), std::to_string(kHeight / 2), "click", "1"});
  usleep(1500000);
  const Screenshot list = program.Capture("tag-list.png");
  const std::vector<int> rows = ViewRows(list);
  ASSERT_EQ(rows.size(), 2u) << "the list's \"View\" rows cat (2) and dog (1) never showed";
  const auto [blueX, blueY] = BlueThumbnail(list);
  ASSERT_GE(blueX, 0) << "c.jpg's thumbnail is not to be seen beside the list";
  const std::string rowX = std::to_string(kWidth - kPanel / 2);

  // "cat" onto c.jpg.
  program.Xdotool({"mousemove", rowX, std::to_string(rows[0]), "mousedown", "1"});
  program.Xdotool({"mousemove", std::to_string(kWidth - kPanel / 2 - 3), std::to_string(rows[0])});
  program.Xdotool({"mousemove", std::to_string(blueX + 20), std::to_string(blueY)});
  program.Xdotool({"mousemove", std::to_string(blueX), std::to_string(blueY)});
  program.Capture("dragging.png");
  program.Xdotool({"mouseup", "1"});
  usleep(700000);

  // "dog" onto "cat": the list counts cat three times now, its rows in place.
  const Screenshot tagged = program.Capture("tagged.png");
  ASSERT_EQ(ViewRows(tagged), rows);
  program.Xdotool({"mousemove", rowX, std::to_string(rows[1]), "mousedown", "1"});
  program.Xdotool({"mousemove", std::to_string(kWidth - kPanel / 2 - 3), std::to_string(rows[1])});
  program.Xdotool({"mousemove", rowX, std::to_string(rows[0])});
  program.Xdotool({"mouseup", "1"});
  usleep(700000);
  program.Capture("combined.png");
  EXPECT_EQ(program.Boxes(), "Combine tags\tCombine tags? This will make 'dog' point to 'cat'.\tOKCancel\tOK\n");
  EXPECT_EQ(program.Quit(), 0) << program.Errors();

  DBInterface library;
  library.OpenFile(Utf8ToUtf16(program.LibraryPath()));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string file = program.File(name);
    EXPECT_EQ(ExifToolValue(file, "Keywords"), "cat");
    std::string digest;
    ASSERT_TRUE(ComputeFileMD5(file, &digest));
    const int id = library.QueryInt("select id from file where hash='%q'", digest);
    ASSERT_NE(id, 0) << "the library does not know the file's content";
    EXPECT_EQ(library.GetFileTags(id), std::vector<std::u16string>{u"cat"});
  }
  EXPECT_EQ(library.GetTagId(u"dog", true), library.GetTagId(u"cat", false));
}

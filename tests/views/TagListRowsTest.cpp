// The rows of the tag list as data, and the counts they are made from, without
// a window: every row of the standard, suggested and found lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "images/Image.h"
#include "util/TextConversion.h"
#include "views/TagCounter.h"
#include "views/TagListRows.h"

namespace {

using Names = std::vector<std::u16string>;
using Dump = std::vector<std::string>;

// "[title]" for a separator, "value name" or "value name | label" for a row,
// the value in hexadecimal.
Dump DumpRows(const TagListRows& rows) {
  Dump dump;
  for (const TagListRow& row : rows) {
    // A separator carries its section title in name, so a dump shows where each section starts
    // even when the section has no rows.
    if (row.separator) {
      dump.push_back("[" + Utf16ToUtf8(row.name) + "]");
      continue;
    }
    char value[16];
    // Hexadecimal keeps the section bits apart from the index: 0x30001 is index 1 in the section
    // at 0x30000.
    std::snprintf(value, sizeof value, "%x", row.value);
    std::string line = std::string(value) + " " + Utf16ToUtf8(row.name);
    if (!row.label.empty()) line += " | " + Utf16ToUtf8(row.label);
    dump.push_back(line);
  }
  return dump;
}

// A view of pictures outside the library with these tags (in name order, as
// the library gives them) and these selections.
struct View {
  // Owns the pictures; images holds the same pointers in the form CountViewTags takes.
  std::vector<std::unique_ptr<Image>> owned;
  std::vector<Image*> images;

  void Add(const Names& tags, bool selected = false) {
    owned.push_back(std::make_unique<Image>(Image::Detached{}, u"/p.jpg", 0, false, false, false, u""));
    owned.back()->tags = tags;
    // The tags are set by hand here and marked cached along with them.
    owned.back()->tagsCached = true;
    owned.back()->selected = selected;
    images.push_back(owned.back().get());
  }
};

// The library's share of the standard list: each source is numbered from 0 inside its own section.
StandardTagSources Library() {
  StandardTagSources sources;
  sources.used = {u"beach", u"sea"};
  sources.recent = {u"sea"};
  // Each popular entry carries its count, which reappears only in the row's label, as "beach
  // (12)".
  sources.popular = {{12, u"beach", false}, {30, u"sea", false}};
  return sources;
}

std::vector<TagCount> SortedCounts(const View& view) {
  std::vector<TagCount> counts = CountViewTags(view.images);
  SortByCount(counts);
  return counts;
}

// What Library() yields, in Used, Recent, Popular order; only popular rows have a label. Recent
// "sea" is 40000 because it is index 0 of its own source.
const Dump kLibraryRows = {"[Used]", "10000 beach", "10001 sea", "[Recent]", "40000 sea",
                           "[Popular]", "20000 beach | beach (12)", "20001 sea | sea (30)"};

// a is taken by value so the caller's list is extended in a copy.
Dump Concat(Dump a, const Dump& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(TagListRows, AViewWithoutTagsHasEmptyViewAndImageSections) {
  View view;
  view.Add({}, true);
  view.Add({});
  StandardTagSources sources = Library();
  sources.statistics = SortedCounts(view);
  // The View and Image titles stay even with no rows under them.
  EXPECT_EQ(DumpRows(StandardTagRows(sources)), Concat({"[View]", "[Image]"}, kLibraryRows));
}

TEST(TagListRows, TheViewCountsAndTheSelectedPicturesTagsShareTheirIndex) {
  View view;
  view.Add({u"hill", u"sunset"});
  view.Add({u"sunset"}, true);
  view.Add({u"sunset"});
  StandardTagSources sources = Library();
  sources.statistics = SortedCounts(view);
  // sunset (3) sorts before hill (1), giving indexes 0 and 1. The selected picture's sunset reuses
  // index 0 with no section bits, so the Image row is 0.
  EXPECT_EQ(DumpRows(StandardTagRows(sources)),
            Concat({"[View]", "30000 sunset | sunset (3)", "30001 hill | hill (1)", "[Image]", "0 sunset"},
                   kLibraryRows));

  // Nothing selected: nothing under "Image".
  view.images[1]->selected = false;
  sources.statistics = SortedCounts(view);
  EXPECT_EQ(DumpRows(StandardTagRows(sources)),
            Concat({"[View]", "30000 sunset | sunset (3)", "30001 hill | hill (1)", "[Image]"}, kLibraryRows));
}

// ".favorite" is counted, shows no row, and keeps its place in the numbering.
TEST(TagListRows, HiddenNamesUseUpTheirIndex) {
  View view;
  // .favorite is added before sea in every picture, so on the tie of 5 it keeps index 0 and sea
  // gets 1.
  for (int i = 0; i < 5; ++i) view.Add({u".favorite", u"sea"}, i == 0);
  view.Add({u"hill"});
  StandardTagSources sources = Library();
  sources.statistics = SortedCounts(view);
  EXPECT_EQ(sources.statistics[0].name, u".favorite");
  EXPECT_EQ(sources.statistics[0].count, 5);
  EXPECT_EQ(DumpRows(StandardTagRows(sources)),
            Concat({"[View]", "30001 sea | sea (5)", "30002 hill | hill (1)", "[Image]", "1 sea"}, kLibraryRows));
}

TEST(TagListRows, TheViewerListsTheShownPicturesTagsWithoutAViewSection) {
  StandardTagSources sources = Library();
  sources.viewer = true;
  sources.shownTags = {u".favorite", u"hill", u"sea"};
  // Indexes follow the position in shownTags: .favorite takes 0 without a row, so hill is 1 and
  // sea is 2.
  EXPECT_EQ(DumpRows(StandardTagRows(sources)), Concat({"[Image]", "1 hill", "2 sea"}, kLibraryRows));
}

// Equal counts keep the order of first appearance, so a row value names the
// same tag whenever the list is built again.
TEST(TagListRows, CountsKeepTheOrderOfFirstAppearance) {
  View view;
  view.Add({u"sea", u"tree"});
  view.Add({u"hill"}, true);
  view.Add({u"hill", u"sea"});
  view.Add({u"Sea", u"tree"});
  std::vector<TagCount> counts = CountViewTags(view.images);
  ASSERT_EQ(counts.size(), 4u);
  const struct {
    const char16_t* name;
    int count;
    bool selected;
  } expected[] = {{u"sea", 2, false}, {u"tree", 2, false}, {u"hill", 2, true}, {u"Sea", 1, false}};
  for (size_t i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(counts[i].name, expected[i].name);
    EXPECT_EQ(counts[i].count, expected[i].count) << i;
    EXPECT_EQ(counts[i].selected, expected[i].selected) << i;
  }
  // A third hill lifts it to 3, ahead of the tied pair sea and tree.
  view.Add({u"hill"});
  std::vector<TagCount> sorted = CountViewTags(view.images);
  SortByCount(sorted);
  Names order;
  for (const TagCount& entry : sorted) order.push_back(entry.name);
  EXPECT_EQ(order, (Names{u"hill", u"sea", u"tree", u"Sea"}));
}

TEST(TagListRows, SuggestionsShowTwentyFiveAndKeywordsFortyUnderIptc) {
  std::vector<TagCount> suggestions, keywords;
  for (int i = 0; i < 30; ++i) suggestions.push_back({30 - i, u"s" + Utf8ToUtf16(std::to_string(i)), false});
  for (int i = 0; i < 45; ++i) keywords.push_back({1, u"k" + Utf8ToUtf16(std::to_string(i)), false});
  keywords[3].name = u".hidden";
  const Dump dump = DumpRows(SuggestedTagRows(suggestions, keywords));
  // s0 to s24, one IPTC title, then k0 to k39 less the hidden k3.
  ASSERT_EQ(dump.size(), 25u + 1 + 39);
  EXPECT_EQ(dump[0], "20000 s0");
  // 24 is 0x18.
  EXPECT_EQ(dump[24], "20018 s24");
  EXPECT_EQ(dump[25], "[IPTC]");
  EXPECT_EQ(dump[26], "30000 k0");
  EXPECT_EQ(dump[29], "30004 k4");
  // The hidden k3 still uses up index 3, so k4 is 30004, and k39 is 0x27.
  EXPECT_EQ(dump.back(), "30027 k39");

  // Without keywords no IPTC title is added.
  EXPECT_EQ(DumpRows(SuggestedTagRows({{2, u"sea", false}}, {})), Dump{"20000 sea"});
}

TEST(TagListRows, FoundTagsAreListedAsTheLibraryGaveThem) {
  // The values count positions in the given list, so the hidden .favorite uses up 0x20000.
  EXPECT_EQ(DumpRows(FoundTagRows({u".favorite", u"sea", u"Paris, France"})),
            (Dump{"20001 sea", "20002 Paris, France"}));
  EXPECT_EQ(DumpRows(FoundTagRows({})), Dump{});
}

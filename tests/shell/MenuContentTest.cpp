/*
 * These tests check the menu builders. The canvas and viewer menus are compared entry by entry
 * against tables giving each entry's group, label, command and icon. The disabled labels are
 * checked for several CanvasMenuState values, ParentDisabled is checked against a table of view
 * cases, and MenuHeight is checked at a few sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/MenuContent.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"

namespace {

// One entry as the tables list it: "|" for a separator, else the label,
// command and icon; L or R for the group.
struct Row {
  // The group is 'L' for MenuLeft; any other character expects MenuRight.
  char group;
  const char16_t* label;  // nullptr for a separator
  int command;
  int icon;
};

void ExpectEntries(const std::vector<MenuEntry>& entries, const std::vector<Row>& rows) {
  // The sizes must match first, since the loop indexes both vectors; SCOPED_TRACE then numbers the
  // entries from 1.
  ASSERT_EQ(entries.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const MenuEntry& e = entries[i];
    const Row& r = rows[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(e.alignment, r.group == 'L' ? MenuLeft : MenuRight);
    EXPECT_EQ(e.separator, r.label == nullptr);
    // Only the group and the separator flag are checked for a separator.
    if (!r.label) continue;
    EXPECT_EQ(Utf16ToUtf8(e.label), Utf16ToUtf8(r.label));
    EXPECT_EQ(e.command, r.command);
    EXPECT_EQ(e.icon, r.icon);
  }
}

// The favorite flag swaps the one row that toggles favorite status; every other row stays the
// same.
std::vector<Row> CanvasRows(bool favorite) {
  return {
      {'L', u"Parent", 33, 27},
      {'L', u"Back", 4, 0},
      {'L', nullptr, 0, 0},
      {'L', u"New view", 6, 1},
      {'L', u"Open...", 0, 2},
      {'L', u"Find...", 17, 3},
      {'L', u"History...", 31, 26},
      {'L', nullptr, 0, 0},
      {'L', u"Show all", 18, 4},
      {'L', u"Show selected", 19, 5},
      {'L', nullptr, 0, 0},
      {'L', u"Rotate selected images left", 26, 18},
      {'L', u"Rotate selected images right", 27, 19},
      {'R', u"Forward", 5, 6},
      {'R', nullptr, 0, 0},
      {'R', u"Suggest tags", 21, 12},
      {'R', u"Tag images...", 20, 14},
      {'R', u"Find tags...", 25, 13},
      favorite ? Row{'R', u"Remove favorite status", 32, 21} : Row{'R', u"Make favorite", 30, 20},
      {'R', nullptr, 0, 0},
      {'R', u"Sort by tags", 15, 7},
      {'R', u"Sort by time", 10, 8},
      {'R', u"Sort by views", 9, 29},
      {'R', u"Sort by resolution", 12, 9},
      {'R', u"Sort by path", 8, 10},
      {'R', u"Sort by name", 11, 11},
      {'R', u"Sort by original order", 14, 25},
      {'R', nullptr, 0, 0},
      {'R', u"Lock image positions", 3, 15},
      {'R', u"Sort groups", 13, 16},
      {'R', u"Order images", 1, 17},
  };
}

// The labels of the disabled entries that are not separators.
std::vector<std::string> DisabledLabels(const std::vector<MenuEntry>& entries) {
  std::vector<std::string> labels;
  for (const MenuEntry& e : entries)
    if (e.disabled && !e.separator) labels.push_back(Utf16ToUtf8(e.label));
  return labels;
}

}  // namespace

TEST(MenuContent, CanvasEntriesInOrder) {
  CanvasMenuState state;
  ExpectEntries(CanvasMenu(state), CanvasRows(false));
  // A favorite label needs both flags set here: something selected, and the first selected picture
  // a favorite.
  state.anySelected = true;
  state.firstSelectedFavorite = true;
  ExpectEntries(CanvasMenu(state), CanvasRows(true));
}

TEST(MenuContent, ViewerEntriesInOrderAndNeverDisabled) {
  for (bool favorite : {false, true}) {
    std::vector<MenuEntry> entries = ViewerMenu(favorite);
    ExpectEntries(entries, {
                               {'L', u"Previous image", 23, 0},
                               {'L', nullptr, 0, 0},
                               {'L', u"Open...", 0, 2},
                               {'L', nullptr, 0, 0},
                               {'L', u"Rotate left", 26, 18},
                               {'L', u"Rotate right", 27, 19},
                               {'R', u"Next image", 22, 6},
                               {'R', nullptr, 0, 0},
                               {'R', u"Suggest tags", 21, 12},
                               {'R', u"Find tags...", 25, 13},
                               {'R', u"Tag image...", 20, 14},
                               favorite ? Row{'R', u"Remove favorite status", 32, 21}
                                        : Row{'R', u"Make favorite", 30, 20},
                           });
    // Both favorite values are checked, and no entry in either menu may be disabled.
    EXPECT_TRUE(DisabledLabels(entries).empty());
  }
}

TEST(MenuContent, CanvasDisabledStates) {
  // These entries act on the selection, so they are disabled whenever nothing is selected.
  const std::vector<std::string> needSelection = {
      "Show selected", "Rotate selected images left", "Rotate selected images right",
      "Suggest tags", "Tag images...", "Make favorite"};
  CanvasMenuState everything;
  // A default state has both stacks empty, which is why the empty view expects Back and Forward
  // among the disabled labels.
  everything.backEmpty = everything.forwardEmpty = false;
  everything.anySelected = true;
  CanvasMenuState emptyView;  // nothing selected, both stacks empty
  std::vector<std::string> emptyDisabled = {"Back", "Forward"};
  emptyDisabled.insert(emptyDisabled.end(), needSelection.begin(), needSelection.end());
  // Each of these states differs from everything by one field, so exactly one label is expected to
  // be disabled.
  CanvasMenuState noParent = everything;
  noParent.parentDisabled = true;
  CanvasMenuState noForward = everything;
  noForward.forwardEmpty = true;
  CanvasMenuState noBack = everything;
  noBack.backEmpty = true;

  const struct {
    CanvasMenuState state;
    std::vector<std::string> disabled;
  } cases[] = {
      {emptyView, emptyDisabled},
      {everything, {}},
      {noParent, {"Parent"}},
      {noForward, {"Forward"}},
      {noBack, {"Back"}},
  };
  for (const auto& c : cases) {
    // Both lists are sorted, so only the set of disabled labels counts and not their menu order;
    // the case index is printed on failure.
    std::vector<std::string> expected = c.disabled, got = DisabledLabels(CanvasMenu(c.state));
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << &c - cases;
  }
}

TEST(MenuContent, SeparatorsCannotBeClicked) {
  // Each separator must come back disabled so it cannot be clicked.
  for (const MenuEntry& e : CanvasMenu(CanvasMenuState()))
    if (e.separator) {
      EXPECT_TRUE(e.disabled);
    }
}

TEST(MenuContent, ParentFirstRuleThatMatchesDecides) {
  TestFolder folder;
  const std::u16string existing = Utf8ToUtf16(folder.Path());
  const std::u16string deleted = Utf8ToUtf16(folder.File("gone"));
  struct Case {
    bool namedView;
    std::u16string title;
    int pictures;
    bool anyInView;
    bool disabled;
  } cases[] = {
      {true, existing, 3, false, true},     // a named view never has a parent
      {false, existing, 0, true, false},    // an existing folder always has one
      {false, u"", 3, false, true},          // no title
      {false, deleted, 0, false, true},     // a deleted folder's empty view
      {false, deleted, 2, true, true},      // searched pictures
      {false, deleted, 2, false, false},    // the folder went, its pictures came from it
      {false, u"fast: cat", 2, true, true},  // a search view
  };
  for (const Case& c : cases) {
    // The cases list the fields in ParentState's member order, and the comment on each case gives
    // the rule it checks.
    ParentState state{c.namedView, c.title, c.pictures, c.anyInView};
    EXPECT_EQ(ParentDisabled(state), c.disabled) << &c - cases;
  }
}

TEST(MenuContent, BarHeight) {
  // With true, a size of 48 and one of 96 both give 48; with false, 48 gives 64 and 32 gives 48.
  EXPECT_EQ(MenuHeight(true, 48), 48);
  EXPECT_EQ(MenuHeight(true, 96), 48);
  EXPECT_EQ(MenuHeight(false, 48), 64);
  EXPECT_EQ(MenuHeight(false, 32), 48);
}

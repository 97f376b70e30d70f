/*
 * Builds the main menu's content as plain lists of entries, then hands them to the menu widget.
 * CanvasMenu and ViewerMenu make their lists from the Entry, Separator and FavoriteEntry helpers,
 * in the order the entries are added to the bar. AddMenuEntries then passes each entry to a
 * MainMenu, in that order, as a separator or as a command. ParentDisabled and MenuHeight work out,
 * from the view's state, values the menu depends on.
 */
#include "shell/MenuContent.h"

#include "images/BuiltinImages.h"
#include "runtime/SharedTextures.h"
#include "util/FileQueries.h"
#include "widgets/MainMenu.h"

namespace {

// Every command entry is built here. The disabled flag defaults to false, so an entry is enabled
// unless a state flag is passed.
MenuEntry Entry(MenuAlignment alignment, const char16_t* label, int command, int icon,
                bool disabled = false) {
  MenuEntry entry;
  entry.alignment = alignment;
  entry.label = label;
  entry.command = command;
  entry.icon = icon;
  entry.disabled = disabled;
  return entry;
}

// A separator has no label, command or icon; those fields keep their defaults.
MenuEntry Separator(MenuAlignment alignment) {
  MenuEntry entry;
  entry.separator = true;
  entry.alignment = alignment;
  // A separator is a narrow entry that cannot be clicked.
  entry.disabled = true;
  return entry;
}

// Offers the opposite of the current state: a favourite gets the removal entry, any other picture
// the make-favourite entry. The disabled flag applies to whichever one is chosen.
MenuEntry FavoriteEntry(bool favorite, bool disabled) {
  if (favorite)
    return Entry(MenuRight, u"Remove favorite status", CommandRemoveFavorite, IconRemoveFavorite,
                 disabled);
  return Entry(MenuRight, u"Make favorite", CommandMakeFavorite, IconFavorite, disabled);
}

}  // namespace

// Only the favourite entry depends on state here, and no viewer entry is ever disabled.
std::vector<MenuEntry> ViewerMenu(bool shownFavorite) {
  return {
      Entry(MenuLeft, u"Previous image", CommandPreviousImage, IconPrevious),
      Separator(MenuLeft),
      Entry(MenuLeft, u"Open...", CommandOpen, IconFolder),
      Separator(MenuLeft),
      Entry(MenuLeft, u"Rotate left", CommandRotateLeft, IconRotateLeft),
      Entry(MenuLeft, u"Rotate right", CommandRotateRight, IconRotateRight),
      Entry(MenuRight, u"Next image", CommandNextImage, IconNext),
      Separator(MenuRight),
      Entry(MenuRight, u"Suggest tags", CommandSuggestTags, IconSuggestTags),
      Entry(MenuRight, u"Find tags...", CommandFindTags, IconFindTags),
      Entry(MenuRight, u"Tag image...", CommandTagImages, IconTagImages),
      FavoriteEntry(shownFavorite, false),
  };
}

std::vector<MenuEntry> CanvasMenu(const CanvasMenuState& state) {
  // Disables every entry that acts on the selection. With anySelected false, Show selected, both
  // rotates, Suggest tags, Tag images and the favourite entry are greyed out, while Find tags and
  // the sorts stay enabled.
  const bool noneSelected = !state.anySelected;
  return {
      Entry(MenuLeft, u"Parent", CommandParent, IconParent, state.parentDisabled),
      Entry(MenuLeft, u"Back", CommandBack, IconPrevious, state.backEmpty),
      Separator(MenuLeft),
      Entry(MenuLeft, u"New view", CommandNewView, IconNewView),
      Entry(MenuLeft, u"Open...", CommandOpen, IconFolder),
      Entry(MenuLeft, u"Find...", CommandFind, IconFind),
      Entry(MenuLeft, u"History...", CommandHistory, IconHistory),
      Separator(MenuLeft),
      Entry(MenuLeft, u"Show all", CommandShowAll, IconShowAll),
      Entry(MenuLeft, u"Show selected", CommandShowSelected, IconShowSelected, noneSelected),
      Separator(MenuLeft),
      Entry(MenuLeft, u"Rotate selected images left", CommandRotateLeft, IconRotateLeft,
            noneSelected),
      Entry(MenuLeft, u"Rotate selected images right", CommandRotateRight, IconRotateRight,
            noneSelected),
      Entry(MenuRight, u"Forward", CommandForward, IconNext, state.forwardEmpty),
      Separator(MenuRight),
      Entry(MenuRight, u"Suggest tags", CommandSuggestTags, IconSuggestTags, noneSelected),
      Entry(MenuRight, u"Tag images...", CommandTagImages, IconTagImages, noneSelected),
      Entry(MenuRight, u"Find tags...", CommandFindTags, IconFindTags),
      FavoriteEntry(state.firstSelectedFavorite, noneSelected),
      Separator(MenuRight),
      Entry(MenuRight, u"Sort by tags", CommandSortByTags, IconSortByTags),
      Entry(MenuRight, u"Sort by time", CommandSortByTime, IconSortByTime),
      Entry(MenuRight, u"Sort by views", CommandSortByViews, IconSortByViews),
      Entry(MenuRight, u"Sort by resolution", CommandSortByResolution, IconSortByResolution),
      Entry(MenuRight, u"Sort by path", CommandSortByPath, IconSortByPath),
      Entry(MenuRight, u"Sort by name", CommandSortByName, IconSortByName),
      Entry(MenuRight, u"Sort by original order", CommandSortByOriginalOrder,
            IconSortByOriginalOrder),
      Separator(MenuRight),
      Entry(MenuRight, u"Lock image positions", CommandLockPositions, IconLockPositions),
      Entry(MenuRight, u"Sort groups", CommandSortGroups, IconSortGroups),
      Entry(MenuRight, u"Order images", CommandOrderImages, IconOrderImages),
  };
}

// The order of the checks matters because the folder test comes before the empty-view test. A
// title naming an existing folder keeps Parent enabled even when pictureCount is 0. A non-folder
// title with 3 pictures is disabled when anyPictureInView is true.
bool ParentDisabled(const ParentState& state) {
  if (state.namedView) return true;
  if (!state.title.empty() && IsDirectory(state.title)) return false;
  if (state.title.empty() || state.pictureCount == 0) return true;
  return state.anyPictureInView;
}

// The viewer bar is fixed at 48. The canvas bar follows the icon size, so an icon size of 32 also
// gives 48 and one of 24 gives 40.
int MenuHeight(bool viewer, int toolbarIconSize) { return viewer ? 48 : toolbarIconSize + 16; }

void AddMenuEntries(MainMenu& menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    // A separator keeps only its alignment. A command entry passes its disabled flag as 1 or 0 and
    // its icon as an index into IconTextures.
    if (entry.separator) menu.AddSeparator(entry.alignment);
    else menu.AddEntry(entry.label, entry.command, entry.alignment, entry.disabled ? 1 : 0, IconTextures[entry.icon]);
  }
}

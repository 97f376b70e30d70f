#pragma once
// What the main menu offers, as plain data: the entries of the canvas and of
// the viewer in the order they are added to the icon bar, each with its
// command, icon and enabled state. The menu widget places and draws them.

#include <string>
#include <vector>

#include "runtime/CommandCode.h"

enum MenuAlignment {
  MenuLeft = 0,   // fills from the bar's left edge to the right
  MenuRight = 1,  // fills from the bar's right edge to the left
};

struct MenuEntry {
  bool separator = false;
  MenuAlignment alignment = MenuLeft;
  // Also the status-line text while the pointer is over the entry.
  std::u16string label;
  int command = 0;
  int icon = 0;  // built-in image number, drawn with IconTextures[icon]
  bool disabled = false;
};

// What the canvas entries depend on.
struct CanvasMenuState {
  bool parentDisabled = false;
  bool backEmpty = true;
  bool forwardEmpty = true;
  bool anySelected = false;
  // The first selected picture, in view order, is a favourite.
  bool firstSelectedFavorite = false;
};

std::vector<MenuEntry> CanvasMenu(const CanvasMenuState& state);
// shownFavorite: the picture in the viewer is a favourite.
std::vector<MenuEntry> ViewerMenu(bool shownFavorite);

// What the "Parent" entry depends on.
struct ParentState {
  bool namedView = false;
  // The view's title: the folder path of a folder view.
  std::u16string title;
  int pictureCount = 0;
  // Some picture is shown through a virtual path (a search or a user view).
  bool anyPictureInView = false;
};

// First match wins: a named view has no parent; a title naming an existing
// folder has one; an empty title or view has none; a view of searched or
// collected pictures has none; any other view has one.
bool ParentDisabled(const ParentState& state);

// The bar's height: 48 in the viewer, the icon size and 16 on the canvas.
int MenuHeight(bool viewer, int toolbarIconSize);

class MainMenu;
// Packs the entries onto the bar as the main menu shows them, each icon from
// the shared icon textures.
void AddMenuEntries(MainMenu& menu, const std::vector<MenuEntry>& entries);

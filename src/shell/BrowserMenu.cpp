/*
 * Builds the main menu bar. Its entries come from the viewer or the canvas according to the view
 * mode. The canvas menu reads the back and forward stacks, the selection, and whether Parent is
 * disabled.
 */
#include <algorithm>

#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "shell/Browser.h"

std::vector<MenuEntry> Browser::MenuContent() const {
  // Needs currentImage to be a valid index whenever the viewer is open.
  if (viewMode == ViewViewer) return ViewerMenu(images[currentImage]->GetFlag(FavoriteFlag));
  CanvasMenuState state;
  state.parentDisabled = IsParentDisabled();
  state.backEmpty = backStack.empty();
  state.forwardEmpty = forwardStack.empty();
  auto firstSelected = std::find_if(images.begin(), images.end(), [](Image* i) { return i->selected; });
  state.anySelected = firstSelected != images.end();
  // Only the first selected picture decides the favourite state.
  state.firstSelectedFavorite = state.anySelected && (*firstSelected)->GetFlag(FavoriteFlag);
  return CanvasMenu(state);
}

bool Browser::IsParentDisabled() const {
  ParentState state;
  state.namedView = namedView;
  state.title = titleText.GetText();
  state.pictureCount = static_cast<int>(images.size());
  state.anyPictureInView = std::any_of(images.begin(), images.end(), [](Image* i) { return i->inView; });
  return ParentDisabled(state);
}

void Browser::BuildMenu(bool rebuild) {
  // A rebuild of a closed menu is skipped, so it stays closed.
  if (rebuild && mainMenu.Closed()) return;
  const float height = viewMode == ViewViewer ? 48 : g_runtime.ToolbarIconSize + 16;
  // An 8-pixel margin on every side, hence the width of screenWidth - 16.
  mainMenu = MainMenu(8, 8, screenWidth - 16, height);
  AddMenuEntries(mainMenu, MenuContent());
  if (rebuild) mainMenu.ShowAtOnce();
}

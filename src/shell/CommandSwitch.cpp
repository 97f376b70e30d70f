/*
 * Maps each command code to Browser calls: sort codes go through a lookup to one sort-then-arrange
 * path, the rest through a switch. The input field's mode and text are carried in a WorkingInput
 * owned by the caller, which toggling edits before the field is reopened from it.
 */
#include "shell/CommandSwitch.h"

#include "canvas/SortKeys.h"
#include "runtime/RedrawFlags.h"

void ToggleInputMode(WorkingInput& input, InputMode mode) {
  // Choosing the open mode again closes the field and clears its text; choosing another mode keeps
  // the typed text, so Find with "cat" typed, then Tag images, opens tagging with "cat".
  if (input.mode == mode) {
    input.text.clear();
    input.mode = InputNone;
  } else {
    input.mode = mode;
  }
}

// The sort commands and the sort key each one chooses.
static int SortKeyOf(int code) {
  switch (code) {
    case CommandSortByPath: return SortByPath;
    case CommandSortByViews: return SortByViews;
    case CommandSortByTime: return SortByTime;
    case CommandSortByName: return SortByName;
    case CommandSortByResolution: return SortByResolution;
    case CommandSortGroups: return SortProximity;
    case CommandSortByOriginalOrder: return SortByOriginalOrder;
    case CommandSortByTags: return SortByTags;
    case CommandSortByColor: return SortByColor;
    case CommandSortByRelation: return SortByRelation;
    // Non-sort codes return -1, which sends RunCommand on to its switch.
    default: return -1;
  }
}

// The field shows what the working copies hold.
static void Toggle(Browser& browser, WorkingInput& input, InputMode mode) {
  ToggleInputMode(input, mode);
  browser.OpenInput(input.mode, input.text);
}

void RunCommand(Browser& browser, int code, WorkingInput& input) {
  // A sort packs the groups it cuts; the relation groups are packed as they
  // are. Like every new layout the user asks for, it is saved with the view.
  const int key = SortKeyOf(code);
  if (key >= 0) {
    browser.SortImages(key);
    browser.ArrangeGroups(key != SortByRelation);
    browser.canvas.layoutChanged = true;
    return;
  }
  // Back, Forward, New view and the favorite commands depend on whether the canvas is shown.
  const bool canvas = browser.viewMode == ViewCanvas;
  switch (code) {
    case CommandOpen: browser.OpenFileDialog(); break;
    case CommandBack:
      // After Back the frame is redrawn and the menu rebuilt; Forward does neither here.
      if (!canvas) break;
      browser.GoBack();
      browser.canvas.redrawFlags |= RedrawFrame;
      browser.BuildMenu(true);
      break;
    case CommandForward:
      if (canvas) browser.GoForward();
      break;
    case CommandNewView:
      if (canvas) browser.NewView();
      break;
    case CommandParent: browser.OpenParent(); break;
    case CommandOrderImages:
      browser.ArrangeImages(-1);
      // A layout the user asked for is saved with the view.
      browser.canvas.layoutChanged = true;
      break;
    case CommandArrangeGroups:
      browser.ArrangeGroups(true);
      browser.canvas.layoutChanged = true;
      break;
    // Lock positions flips a flag each time; it does no layout itself.
    case CommandLockPositions: browser.lockPositions = !browser.lockPositions; break;
    case CommandFind: Toggle(browser, input, InputFastSearch); break;
    case CommandShowAll: browser.ZoomToFit(true, false); break;
    case CommandShowSelected: browser.ZoomToFit(true, true); break;
    case CommandTagImages: Toggle(browser, input, InputAddTags); break;
    case CommandSuggestTags: browser.SuggestTags(); break;
    // On the canvas the marker goes on every selected picture; in the viewer only on the current
    // one.
    case CommandMakeFavorite:
      if (canvas)
        browser.TagSelected(u".favorite");
      else
        browser.TagCurrent(u".favorite");
      break;
    case CommandRemoveFavorite:
      if (canvas)
        browser.RemoveTagFromSelected(u".favorite");
      else
        browser.RemoveTagFromCurrent(u".favorite");
      break;
    case CommandNextImage: browser.NextImage(); break;
    case CommandPreviousImage: browser.PreviousImage(); break;
    case CommandDeepFind: Toggle(browser, input, InputDeepSearch); break;
    case CommandFindTags: Toggle(browser, input, InputFindTags); break;
    // Quarter turns: negative degrees turn left, positive right.
    case CommandRotateLeft: browser.RotateImages(-90); break;
    case CommandRotateRight: browser.RotateImages(90); break;
    case CommandRelateSelected: browser.RelateSelected(); break;
    case CommandEditIptc: browser.EditIptc(); break;
    case CommandHistory: browser.OpenHistoryList(); break;
    default: break;
  }
}

#include "shell/CommandSwitch.h"

#include "runtime/RedrawFlags.h"

void ToggleInputMode(WorkingInput& input, InputMode mode) {
  if (input.mode == mode) {
    input.text.clear();
    input.mode = InputNone;
  } else {
    input.mode = mode;
  }
}

// The field shows what the working copies hold.
static void Toggle(Browser& browser, WorkingInput& input, InputMode mode) {
  ToggleInputMode(input, mode);
  browser.OpenInput(input.mode, input.text);
}

void RunCommand(Browser& browser, int code, WorkingInput& input) {
  const bool canvas = browser.viewMode == ViewCanvas;
  switch (code) {
    case CommandOpen: browser.OpenFileDialog(); break;
    case CommandBack:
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
    case CommandLockPositions: browser.lockPositions = !browser.lockPositions; break;
    case CommandFind: Toggle(browser, input, InputFastSearch); break;
    case CommandShowAll: browser.ZoomToFit(true, false); break;
    case CommandShowSelected: browser.ZoomToFit(true, true); break;
    case CommandTagImages: Toggle(browser, input, InputAddTags); break;
    case CommandSuggestTags: browser.SuggestTags(); break;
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
    case CommandRotateLeft: browser.RotateImages(-90); break;
    case CommandRotateRight: browser.RotateImages(90); break;
    case CommandRelateSelected: browser.RelateSelected(); break;
    case CommandEditIptc: browser.EditIptc(); break;
    default: break;
  }
}

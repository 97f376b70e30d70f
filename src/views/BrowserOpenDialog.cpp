#include "shell/Browser.h"
#include "util/FileQueries.h"
#include "views/OpenDialogModel.h"
#include "views/OpenDialogWindow.h"

// The dialog starts in the folder on the screen, when the view is one.
void Browser::OpenFileDialog() {
  const std::u16string& title = titleText.GetText();
  OpenDialogModel model(IsDirectory(title) ? title : std::u16string());
  const std::u16string chosen = RunOpenDialog(model);
  if (!chosen.empty()) LoadDirectory(chosen, true);
}

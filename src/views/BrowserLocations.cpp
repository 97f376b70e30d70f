#include "shell/Browser.h"
#include "views/ViewLocations.h"

// A location that cannot be opened says why in the status line.
void Browser::OpenLocation(std::u16string text) {
  const TypedLocation location = LocationToLoad(std::move(text));
  if (!location.load.empty()) LoadDirectory(location.load, false);
  LeaveViewer();
  // The load built an open file list anew already; any other left-hand list
  // gives way to the file list.
  if (location.load.empty() || leftListKind != LeftListFiles) ReplaceLeftList();
  if (!location.failure.empty()) SetStatus(location.failure, true);
}

void Browser::OpenParent() {
  if (IsParentDisabled()) return;
  const std::u16string parent = ParentLocation(titleText.GetText());
  if (!parent.empty()) OpenLocation(parent);
}

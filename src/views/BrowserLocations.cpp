#include "shell/Browser.h"
#include "views/ViewLocations.h"

void Browser::OpenLocation(std::u16string text) {
  const std::u16string location = LocationToLoad(std::move(text));
  if (!location.empty()) LoadDirectory(location, false);
  LeaveViewer();
}

void Browser::OpenParent() {
  if (IsParentDisabled()) return;
  const std::u16string parent = ParentLocation(titleText.GetText());
  if (!parent.empty()) OpenLocation(parent);
}

#include "images/Image.h"
#include "platform/PathText.h"
#include "shell/Browser.h"

// A search result is named by its whole path, since its folder is not the
// view's; a folder item by its folder; any other picture by its file name.
void Browser::ShowImageName(int index) {
  if (index < 0 || index >= static_cast<int>(images.size())) return;
  const Image& picture = *images[index];
  std::u16string text;
  if (picture.inView) {
    text = picture.path;
  } else if (picture.isFolder) {
    std::u16string folder = PathFolderPart(picture.path);
    if (!folder.empty() && folder.back() == kPathSeparator) folder.pop_back();
    text = u"<" + PathNamePart(folder) + u">";
  } else {
    text = PathNamePart(picture.path);
  }
  SetStatus(text, false);
}

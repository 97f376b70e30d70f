#include <algorithm>

#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "images/Image.h"
#include "platform/PathText.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"
#include "views/ViewProgress.h"

namespace {

// Whether a picture's file lies in the folder as a folder view's load spelled
// it (the load made each path by joining that folder and a name). A picture
// moved elsewhere is placed by its new folder as a new one; saving it here
// would file this view's place under that folder, where another picture may
// already lie.
bool LiesIn(const Image& image, const std::u16string& folder) {
  return PathJoin(folder, PathNamePart(image.sourcePath)) == image.sourcePath;
}

}  // namespace

// Positions are stored relative to the list's top-left corner, so a view
// comes back where it was whatever the camera was when it was saved.
void Browser::SaveLayout(const std::vector<Image*>& list, bool named, const std::u16string& title) {
  if (list.empty()) return;
  ViewProgress progress(u"Saving layout", u"Saving layout", 0);
  float minX = list[0]->position.x, minY = list[0]->position.y;
  for (const Image* image : list) {
    minX = std::min(minX, image->position.x);
    minY = std::min(minY, image->position.y);
  }
  Transaction transaction(TheDB);
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Image* image = list[i];
    if (image->isFolder || (!image->inView && !LiesIn(*image, title))) continue;
    const std::u16string pathText = image->inView ? image->viewName : image->FolderText();
    const int pathId = TheDB.GetPathId(pathText, image->inView, named);
    if (i % 8 == 0) progress.Show(image->FileName(), static_cast<float>(i) / static_cast<float>(count));
    // A picture whose file went away since it was shown has no identity to
    // file a position under; the others are still saved.
    try {
      TheDB.SetPosition(image->FileName(), image->GetId(), pathId, image->modified,
                        image->position.x - minX, image->position.y - minY);
    } catch (const CWarningExp&) {
    }
  }
  transaction.Commit();
}

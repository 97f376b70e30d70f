#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "images/Image.h"
#include "platform/MessageBox.h"
#include "shell/Browser.h"
#include "widgets/ListView.h"

namespace {

// The name goes to the library alone, as it was added (a tag name may hold
// commas).
void RemoveTag(Image& picture, const std::u16string& name) {
  TheDB.RemoveTags(picture.GetId(), {name});
  picture.ClearTagCache();
  picture.tagsChanged = true;
}

bool Confirmed(const char* caption, const char* question) {
  return ShowMessageBox(caption, question, MessageBoxYesNo) == MessageBoxAnswerYes;
}

}  // namespace

void Browser::RemoveTagFromSelected(const std::u16string& name) {
  if (viewMode != ViewCanvas) return;
  {
    Transaction transaction(TheDB);
    for (Image* image : images)
      if (image->selected && !image->isFolder) RemoveTag(*image, name);
    transaction.Commit();
  }
  UpdateTagMarkers();
}

void Browser::RemoveTagFromCurrent(const std::u16string& name) {
  if (viewMode != ViewViewer || currentImage < 0 || currentImage >= static_cast<int>(images.size())) return;
  RemoveTag(*images[currentImage], name);
  UpdateTagMarkers();
}

void Browser::RemoveSelectedTags(bool deleteTags) {
  if (!rightList) return;
  if (deleteTags) {
    const std::vector<std::u16string> names = rightList->GetSelectedTexts();
    // Asked even with no row selected.
    if (!Confirmed("Delete tags", "Completely delete selected tags and all references?")) return;
    for (const std::u16string& name : names) TheDB.DeleteTag(name);
    // Only a picture whose shown tags changed has its keywords written again.
    for (Image* image : images) {
      const size_t before = image->GetTags(true).size();
      image->ClearTagCache();
      if (image->GetTags(true).size() != before) image->tagsChanged = true;
    }
    // The list keeps showing the deleted names until it is next built.
    return;
  }
  // The rows of the "Image" section: no section bits in their value.
  const std::vector<std::u16string> names = rightList->GetSelectedTextsByFlag(kTagSectionMask, false);
  if (names.empty()) return;
  if (!Confirmed("Remove tags", "Remove selected tags from selected files?")) return;
  for (const std::u16string& name : names) {
    if (viewMode == ViewViewer)
      RemoveTagFromCurrent(name);
    else
      RemoveTagFromSelected(name);
  }
  BuildTagList(true);
}

void Browser::DeleteKey() {
  if (listFocus == 2) {
    RemoveSelectedTags(true);
    return;
  }
  DeleteFiles();
}

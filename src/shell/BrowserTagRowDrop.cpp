#include "canvas/DragMode.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "platform/MessageBox.h"
#include "shell/Browser.h"
#include "shell/TagRowTexts.h"
#include "util/TextConversion.h"
#include "views/TagListRows.h"
#include "widgets/ListView.h"

namespace {

// The selected rows' tags merged into the target's, once the user agrees:
// each name's links move to the target and the name becomes its synonym. A
// name that already resolves to the target (the row itself, or its synonym)
// is left alone by the library, which never merges a tag into itself.
void CombineSelectedRows(Browser& browser, int targetValue) {
  const std::vector<std::u16string> names = browser.rightList->GetSelectedTexts();
  const std::u16string target = browser.rightList->GetTextOfId(targetValue);
  if (ShowMessageBox("Combine tags", Utf16ToUtf8(CombineTagsQuestion(names, target)), MessageBoxOkCancel) !=
      MessageBoxAnswerOk)
    return;
  const int into = TheDB.GetTagId(target, true);
  for (const std::u16string& name : names) TheDB.CombineTags(TheDB.GetTagId(name, true), into);
  // A picture whose number of tags changed gets them written into its file's
  // keywords when it is closed.
  for (Image* image : browser.images) {
    const size_t before = image->ReadTags().size();
    image->ClearTagCache();
    if (image->ReadTags().size() != before) image->tagsChanged = true;
  }
  browser.BuildTagList(true);
}

}  // namespace

// Only a real release drops: the command form leaves dragged rows undropped.
void Browser::EndDrag(float x, float y) {
  const int mode = canvas.dragMode;
  EndDrag();
  if (!IsTagRowDrag(mode) || !rightList) return;
  if (!rightList->IsOverPanel(x, y)) {
    // Each tagging rebuilds the list, which loses its selection: the names
    // are taken first. On the canvas the selection is the marked drop target.
    for (const std::u16string& name : rightList->GetSelectedTexts()) ApplyTagName(name);
    return;
  }
  // Dropped on its own row, or on the row of the same place in another
  // section, nothing is combined.
  const int target = rightList->HitTest(x, y, false);
  if (target >= 0 && (target & kTagIndexMask) != (mode & kTagIndexMask)) CombineSelectedRows(*this, target);
}

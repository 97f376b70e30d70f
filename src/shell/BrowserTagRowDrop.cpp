#include "canvas/DragMode.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "platform/MessageBox.h"
#include "platform/WideText.h"
#include "shell/Browser.h"
#include "shell/TagRowTexts.h"
#include "util/TextConversion.h"
#include "widgets/ListView.h"

namespace {

// The tag a name stands for once its synonym is followed, found without
// making one: 0 for a name the library does not know.
int KnownTag(const std::u16string& name) { return TheDB.TagExists(name) ? TheDB.GetTagId(name, true) : 0; }

// Whether the row's tag is one of the dragged: the same tag once synonyms are
// followed, or the same name (as the library compares names) for one it does
// not know yet.
bool AmongDragged(const std::vector<std::u16string>& names, const std::u16string& target) {
  const int tag = KnownTag(target);
  for (const std::u16string& name : names)
    if (EqualsIgnoreAsciiCase(name, target) || (tag != 0 && KnownTag(name) == tag)) return true;
  return false;
}

// The dragged tags merged into the target's, once the user agrees: each
// name's links move to the target and the name becomes its synonym.
void CombineIntoRow(Browser& browser, const std::vector<std::u16string>& names, const std::u16string& target) {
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
// A row drag begins only with a name to carry; one without drops nothing.
void Browser::EndDrag(float x, float y) {
  const int mode = canvas.dragMode;
  const std::vector<std::u16string> names = std::move(draggedTags);
  EndDrag();
  if (!IsTagRowDrag(mode) || names.empty() || !rightList) return;
  if (!rightList->IsOverPanel(x, y)) {
    // On the canvas the selection is the marked drop target.
    for (const std::u16string& name : names) ApplyTagName(name);
    return;
  }
  const int target = rightList->HitTest(x, y, false);
  if (target < 0) return;
  const std::u16string targetName = rightList->GetTextOfId(target);
  if (!AmongDragged(names, targetName)) CombineIntoRow(*this, names, targetName);
}

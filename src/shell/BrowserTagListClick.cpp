#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "shell/TagRowTexts.h"
#include "views/TagListRows.h"
#include "widgets/ListView.h"

namespace {

LVItem* RowWithValue(const ListView& list, int value) {
  for (int i = 0; i < list.RowCount(); ++i)
    if (list.Row(i).id == value) return &list.Row(i);
  return nullptr;
}

// A plain click on a selected row keeps the selection it belongs to, so
// that several rows can be dragged together.
void SelectRow(const ListView& list, int value, bool toggle) {
  LVItem* row = RowWithValue(list, value);
  if (!row) return;
  if (toggle) {
    row->SetSelected(!row->IsSelected());
    return;
  }
  if (row->IsSelected()) return;
  for (int i = 0; i < list.RowCount(); ++i) list.Row(i).SetSelected(false);
  row->SetSelected(true);
}

}  // namespace

void Browser::TagListClick(float x, float y, bool toggle, bool apply) {
  if (!rightList) return;
  const int value = rightList->HitTest(x, y, true);
  // Whatever the press does to the row, motion with the button held drags
  // the rows it leaves selected.
  pressedTagRow = value >= 0 ? value : -1;
  if (rightList->IsOverPanel(x, y)) listFocus = 2;
  canvas.redrawFlags |= RedrawFrame;
  if (value < 0) {
    if (value == HitCloseList) {
      rightList.reset();
      listFocus = 0;
    }
    return;
  }
  const std::u16string name = rightList->GetTextOfId(value);
  if (apply) {
    ApplyTagName(name);
    return;
  }
  if (FieldTakesTagName(inputMode)) {
    const FieldText field = FieldWithTagName(inputMode, inputField.GetText(), name);
    OpenInput(field.mode, field.text);
    return;
  }
  SelectRow(*rightList, value, toggle);
  if (viewMode != ViewCanvas || (value & kTagSectionMask) != TagRowValue(TagSectionView, 0)) return;
  // The pictures carrying any selected row's tag, whatever its section,
  // become the selection.
  const std::vector<std::u16string> names = rightList->GetSelectedTexts();
  if (names.empty()) return;
  for (Image* image : images) image->selected = false;
  canvas.redrawFlags |= RedrawRestartBlink;
  for (const std::u16string& tag : names) SelectImagesWithTag(tag);
  // The rebuilt list lists the new selection's tags, with only this row
  // selected.
  BuildTagList(true);
  if (rightList)
    if (LVItem* row = RowWithValue(*rightList, value)) row->SetSelected(true);
}

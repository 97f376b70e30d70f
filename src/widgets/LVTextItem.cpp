/*
 * Text rows keep a label capped at half the screen's width and colour it by the list's draw style.
 */
#include "widgets/LVTextItem.h"

#include "widgets/ListView.h"

LVTextItem::LVTextItem(ListView* owner, int id, int section, const std::u16string& shown)
    : LVItem(owner, id, section), text_(shown, owner->ScreenWidth() / 2) {}

void LVTextItem::Draw(int style) const {
  const Text& text = text_.Rendered();
  switch (style) {
    case RowSelected:
      text.Draw(1, 0, 0);
      break;
    case RowHovered:
      text.Draw(0, 0, 0);
      break;
    // Any other style draws white.
    default:
      text.DrawWhite();
  }
}

#include "widgets/LVTextItem.h"

#include "widgets/Fonts.h"
#include "widgets/ListView.h"

LVTextItem::LVTextItem(ListView* owner, int id, int section, const std::u16string& shown)
    : LVItem(owner, id, section), text_(shown, g_fonts.ListFont, owner->ScreenWidth() / 2) {}

void LVTextItem::Draw(int style) const {
  switch (style) {
    case RowSelected:
      text_.Draw(1, 0, 0);
      break;
    case RowHovered:
      text_.Draw(0, 0, 0);
      break;
    default:
      text_.DrawWhite();
  }
}

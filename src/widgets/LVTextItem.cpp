#include "widgets/LVTextItem.h"

#include "widgets/Fonts.h"
#include "widgets/ListView.h"
#include "widgets/TextLayout.h"

namespace {

// The width the row's text will have: the string, shortened when it is wider
// than half the screen, as the face renders it.
int RowWidth(const std::u16string& shown, int maxWidth) {
  const Font& font = g_fonts.ListFont;
  const int width = font.Width(shown);
  return width > maxWidth ? font.Width(FitToWidth(font, shown, maxWidth)) : width;
}

}  // namespace

LVTextItem::LVTextItem(ListView* owner, int id, int section, const std::u16string& shown)
    : LVItem(owner, id, section),
      shown_(shown),
      width_(RowWidth(shown, owner->ScreenWidth() / 2)),
      text_(g_fonts.ListFont, owner->ScreenWidth() / 2) {}

void LVTextItem::Draw(int style) const {
  if (width_ > 0 && !text_.Valid()) text_.Set(shown_);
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

#include "widgets/RowText.h"

#include "widgets/Fonts.h"
#include "widgets/TextLayout.h"

namespace {

// The width the text will have: the string, shortened when it is wider than
// the limit, as the face renders it.
int DrawnWidth(const std::u16string& shown, int maxWidth) {
  const Font& font = g_fonts.ListFont;
  const int width = font.Width(shown);
  return width > maxWidth ? font.Width(FitToWidth(font, shown, maxWidth)) : width;
}

}  // namespace

RowText::RowText(const std::u16string& shown, int maxWidth)
    : shown_(shown), width_(DrawnWidth(shown, maxWidth)), text_(g_fonts.ListFont, maxWidth) {}

int RowText::Height() const { return width_ > 0 ? text_.GetFont().LineHeight() : 0; }

const Text& RowText::Rendered() const {
  if (width_ > 0 && !text_.Valid()) text_.Set(shown_);
  return text_;
}

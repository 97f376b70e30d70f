/*
 * Keeps a table cell's text wrapped in a TextBox, rebuilt with the same text when the width
 * changes.
 */
#include "widgets/TextColumn.h"

TextColumn::TextColumn(const std::u16string& text, const Font& font, int width) : box_(font, width) {
  box_.SetText(text, true);
}

void TextColumn::SetWidth(int width) {
  TextBox box(box_.GetFont(), width);
  box.SetText(box_.GetText(), true);
  box_ = std::move(box);
}

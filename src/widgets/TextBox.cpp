/*
 * Cuts a string at newlines into paragraphs of TextLines, all sharing one maximum width, and
 * stacks them downward with half a font line between paragraphs. GetHeight and Draw use the same
 * spacing.
 */
#include "widgets/TextBox.h"

#include <GL/gl.h>

#include <algorithm>

#include "util/Split.h"
#include "widgets/TextLayout.h"

TextBox::TextBox(const Font& font, int maxWidth) : font_(&font), maxWidth_(maxWidth) {}

TextBox::TextBox(const std::u16string& text, const Font& font, int maxWidth) : TextBox(font, maxWidth) {
  if (!text.empty()) SetText(text, true);
}

void TextBox::Clear() {
  paragraphs_.clear();
  valid_ = false;
  text_.clear();
}

void TextBox::SetText(const std::u16string& text, bool wrap) {
  Clear();
  wrap_ = wrap;
  text_ = text;
  for (const std::u16string& piece : Split(text, u'\n')) {
    // Built empty, because the constructor sets only a non-empty text and always wraps; Set then
    // applies the caller's wrap flag.
    TextLines paragraph(u"", *font_, maxWidth_);
    paragraph.Set(piece, wrap);
    paragraphs_.push_back(std::move(paragraph));
  }
  valid_ = true;
}

int TextBox::GetWidth() const {
  int width = 0;
  for (const TextLines& paragraph : paragraphs_) width = std::max(width, paragraph.GetWidth());
  return width;
}

std::vector<int> TextBox::LineCounts() const {
  std::vector<int> counts;
  for (const TextLines& paragraph : paragraphs_) counts.push_back(paragraph.LineCount());
  return counts;
}

int TextBox::GetHeight() const { return StackedHeight(LineCounts(), font_->LineHeight()); }

void TextBox::Draw() const {
  int lineHeight = font_->LineHeight();
  int y = 0;
  for (const TextLines& paragraph : paragraphs_) {
    glPushMatrix();
    glTranslatef(0, static_cast<float>(y), 0);
    paragraph.Draw(1, 1, 1);
    glPopMatrix();
    // The same half line, rounded down, that StackedHeight adds: with a 15-pixel line, a two-line
    // paragraph moves the next one down 30 + 7 = 37 pixels.
    y += paragraph.LineCount() * lineHeight + lineHeight / 2;
  }
}

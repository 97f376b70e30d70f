/*
 * Builds one paragraph as a vector of Text, one per laid-out line, and draws them down from the
 * origin one font line apart.
 */
#include "widgets/TextLines.h"

#include <GL/gl.h>

#include <algorithm>

#include "util/Split.h"
#include "widgets/TextLayout.h"

TextLines::TextLines(const std::u16string& text, const Font& font, int maxWidth)
    : font_(&font), maxWidth_(maxWidth) {
  if (!text.empty()) Set(text, true);
}

void TextLines::Set(const std::u16string& text, bool wrap) {
  Clear();
  // Without wrap, the whole text is one Text that shortens itself to maxWidth_.
  if (maxWidth_ != 0 && !wrap) {
    lines_.emplace_back(text, *font_, maxWidth_);
    return;
  }
  // Wrapped lines are never shortened: a word wider than the limit stands
  // whole on its own line.
  std::vector<std::u16string> pieces = maxWidth_ != 0 ? WrapWords(*font_, text, maxWidth_) : Split(text, u'\n');
  // Each line gets width 0, so Text never shortens it.
  for (const std::u16string& piece : pieces) lines_.emplace_back(piece, *font_, 0);
}

int TextLines::GetWidth() const {
  int width = 0;
  for (const Text& line : lines_)
    if (line.Valid()) width = std::max(width, line.Width());
  return width;
}

void TextLines::Draw(float r, float g, float b) const {
  int lineHeight = font_->LineHeight();
  for (size_t i = 0; i < lines_.size(); ++i) {
    glPushMatrix();
    // Push and pop keep the offsets from adding up; line i stands i line heights down.
    glTranslatef(0, static_cast<float>(i * lineHeight), 0);
    lines_[i].Draw(r, g, b);
    glPopMatrix();
  }
}

#pragma once
// Text of several paragraphs: the string is cut at newlines, every non-empty
// piece becomes a TextLines, and paragraphs stand half a font line apart.
// Drawn in white from the current origin, its top-left corner.

#include <string>
#include <vector>

#include "widgets/TextLines.h"

class TextBox {
 public:
  // An empty box, not valid.
  TextBox(const Font& font, int maxWidth);
  // As above, then SetText(text, true) for a non-empty text.
  TextBox(const std::u16string& text, const Font& font, int maxWidth);
  TextBox(TextBox&&) = default;
  TextBox& operator=(TextBox&&) = default;
  TextBox(const TextBox&) = delete;
  TextBox& operator=(const TextBox&) = delete;

  // Drops every paragraph; the box is no longer valid.
  void Clear();
  // Rebuilds every paragraph; the box is valid afterwards, also for "".
  void SetText(const std::u16string& text, bool wrap);

  // The widest valid line of all paragraphs.
  int GetWidth() const;
  // Lines times the font's line height, plus half a line between paragraphs.
  int GetHeight() const;
  void Draw() const;

  bool Valid() const { return valid_; }
  bool Wrap() const { return wrap_; }
  const std::u16string& GetText() const { return text_; }
  const Font& GetFont() const { return *font_; }
  int MaxWidth() const { return maxWidth_; }
  const std::vector<TextLines>& Paragraphs() const { return paragraphs_; }

 private:
  std::vector<int> LineCounts() const;

  const Font* font_;
  std::vector<TextLines> paragraphs_;
  int maxWidth_;
  std::u16string text_;
  bool valid_ = false;
  bool wrap_ = false;
};

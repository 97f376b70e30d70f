#pragma once
// One paragraph as lines of Text, drawn from the current origin downward one
// font line apart.

#include <string>
#include <vector>

#include "widgets/Text.h"

class TextLines {
 public:
  // An empty paragraph; a non-empty text is then set with wrapping.
  TextLines(const std::u16string& text, const Font& font, int maxWidth);
  TextLines(TextLines&&) = default;
  TextLines& operator=(TextLines&&) = default;
  TextLines(const TextLines&) = delete;
  TextLines& operator=(const TextLines&) = delete;

  void Clear() { lines_.clear(); }
  // Rebuilds the lines. With a maximum width: wrapped at blanks (see
  // WrapWords), or without wrap one line shortened in the middle to fit.
  // Without a maximum width: one line per newline-separated piece.
  void Set(const std::u16string& text, bool wrap);

  // The widest valid line; 0 when there is none.
  int GetWidth() const;
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const std::vector<Text>& Lines() const { return lines_; }
  void Draw(float r, float g, float b) const;

 private:
  const Font* font_;
  int maxWidth_;
  std::vector<Text> lines_;
};
